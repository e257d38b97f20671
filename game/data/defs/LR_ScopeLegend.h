#pragma once
// A picture of a search range: a small board (MapBordPos cells under the legend) on which
// GenGZone places one marker per range cell and per enemy cell.

#include <boost/describe/class.hpp>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "framework/core/values/Vector2I.h"

class LR_ScopeLegend : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> mBackObj;   // the board's background
    engine::Ref<engine::Transform> mStuffRoot;  // parent of the markers
    engine::Ref<engine::GameObject> mOccupied;  // marker of a range cell
    engine::Ref<engine::GameObject> menemy;     // marker of an enemy cell

    // Removes every marker at once, then for each range cell, in order, a shown copy of
    // mOccupied under mStuffRoot at the world position of the first board cell with that cell;
    // then the same for the enemy cells with menemy. A cell the board lacks gets no marker.
    void GenGZone(const std::vector<Vector2I>& range, const std::vector<Vector2I>& enemy);

    BOOST_DESCRIBE_CLASS(LR_ScopeLegend, (engine::MonoBehaviour),
                         (mBackObj, mStuffRoot, mOccupied, menemy), (), ())

private:
    void PlaceMarkers(const std::vector<Vector2I>& cells, const engine::GameObject* marker);
};
