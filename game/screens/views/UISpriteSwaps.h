#pragma once
// A picture switch: of its alternative pictures (mSpriteObjs) one is shown, the others hidden.
// The skill page and the map page drive it (a button's looks); with no pictures SelectObj does
// nothing.
//
//   swaps->SelectObj(1);  // the second look; an index outside the list is clamped to it

#include <boost/describe/class.hpp>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"

class UISpriteSwaps : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> mSpriteObjs;

    void SelectObj(int _index);

    BOOST_DESCRIBE_CLASS(UISpriteSwaps, (engine::MonoBehaviour), (mSpriteObjs), (), ())
};
