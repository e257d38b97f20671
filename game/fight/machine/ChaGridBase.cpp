/*
 * Collects the links below a cell into two parallel lists, where equal indices form one link.
 * CreatePath hands the caller's lists to a Walk, which goes depth first and asks CheckExist before
 * each append, so pairs from an earlier call are not repeated.
 */
#include "game/fight/machine/ChaGridBase.h"

#include <algorithm>

#include "engine/log/Debug.h"
#include "engine/reflect/Reflect.h"

CF_REFLECT(ChaGridBase);

// One depth-first walk: the cells on the current path (to see a cycle) and the cells already
// walked (whose links below are listed, so walking them again adds nothing).
struct ChaGridBase::Walk {
    ChaGridBase::CellList& from;
    ChaGridBase::CellList& to;
    std::vector<const ChaGridBase*> onPath;
    std::vector<const ChaGridBase*> walked;
    bool cycleReported = false;

    static bool Holds(const std::vector<const ChaGridBase*>& cells, const ChaGridBase* cell) {
        return std::find(cells.begin(), cells.end(), cell) != cells.end();
    }

    void Visit(ChaGridBase* cell) {
        onPath.push_back(cell);
        for (const engine::Ref<ChaGridBase>& next : cell->mNextNode) {
            ChaGridBase* node = next.get();
            if (!node) continue;
            // Listed before the cycle test, so the closing link counts too: A to B to A gives (A,
            // B) and (B, A).
            if (CheckExist(from, to, cell, node)) {
                from.push_back(cell);
                to.push_back(node);
            }
            if (Holds(onPath, node)) {
                if (!cycleReported) {
                    engine::Debug::LogError("ChaGridBase: the links of " + node->Describe() +
                                            " lead back to it; that cycle is walked once");
                    cycleReported = true;
                }
                continue;
            }
            // If B and C both link to D, D is walked once, yet both links to it are listed.
            if (!Holds(walked, node)) Visit(node);
        }
        // Taken off the path on return, so reaching this cell again by another branch is not
        // reported as a cycle.
        onPath.pop_back();
        walked.push_back(cell);
    }
};

void ChaGridBase::CreatePath(CellList& fromList, CellList& toList) {
    Walk walk{fromList, toList, {}, {}, false};
    walk.Visit(this);
}

bool ChaGridBase::CheckExist(const CellList& fromList, const CellList& toList,
                             const ChaGridBase* from, const ChaGridBase* to) {
    // The shorter length bounds the search, so lists of unequal size are not read past their end.
    const std::size_t count = std::min(fromList.size(), toList.size());
    for (std::size_t index = 0; index < count; ++index) {
        if (fromList[index] == from && toList[index] == to) return false;
    }
    return true;
}

std::string ChaGridBase::Describe() const {
    return gameObject()->name() + " " + mUniquePos.ToString();
}
