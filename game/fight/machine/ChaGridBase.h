#pragma once
// A cell of a charge machine: its place on the machine grid (x column, y row), its kind, and the
// cells it links to (mNextNode), the graph along which charge energy runs and attack chains
// pass. The fight's cells (ChaGridRunTime) and the machine edit view's cells derive from it; the
// kind-specific answers (the ability, the hit effect, the projectile of what stands on the cell)
// come from the derived cells, none here.
//
// The link graph is content: a machine's links are expected to form a graph without cycles, and
// entries of mNextNode may be empty (they are passed over). CreatePath collects the graph's
// links depth first from a cell, each (from, to) pair once however many paths reach it; a cell
// that leads back to itself is walked once, with one line for the walk:
//   "ChaGridBase: the links of <cell> lead back to it; that cycle is walked once"

#include <boost/describe/class.hpp>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "framework/core/values/Vector2I.h"
#include "game/data/defs/LRA_AtkerRoot.h"
#include "game/data/formula/eChargyGridType.h"

class ChaGridBase : public engine::MonoBehaviour {
public:
    using CellList = std::vector<ChaGridBase*>;

    Vector2I mUniquePos;
    eChargyGridType mGridType = eChargyGridType::None;
    std::vector<engine::Ref<ChaGridBase>> mNextNode;

    virtual eChargyGridType type() const { return eChargyGridType::None; }
    virtual bool isEmpty() const { return true; }
    // The ability of what stands on the cell; none here.
    virtual LRA_AtkerRoot* GetAtkerRoot() const { return nullptr; }
    // The hit effect and projectile templates of what stands on the cell; none here.
    virtual engine::GameObject* GetHitObj() const { return nullptr; }
    virtual engine::GameObject* GetEmitterObj() const { return nullptr; }

    // Appends to the two lists every link reachable from this cell that they do not hold yet:
    // for each non-empty next node in order, the pair (this, node), then the pairs below node.
    void CreatePath(CellList& fromList, CellList& toList);
    // False when the pair (from, to) stands at one index of the two lists; true otherwise.
    static bool CheckExist(const CellList& fromList, const CellList& toList,
                           const ChaGridBase* from, const ChaGridBase* to);
    // "<object name> <position>", for lines about the cell.
    std::string Describe() const;

    BOOST_DESCRIBE_CLASS(ChaGridBase, (engine::MonoBehaviour), (mUniquePos, mGridType, mNextNode),
                         (), ())

private:
    struct Walk;
};
