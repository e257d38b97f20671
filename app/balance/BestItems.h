#pragma once
// The bag's best items by the balance run's scores, and a player who keeps them placed.
//
//   BestItemsPlacer placer;
//   options.afterFrame = [&] { placer.Act(); };   // RunGame calls it after every frame
//
// Scores: a weapon's is the bag's own sort (GameTool_Vals::GetWeaponCompareAtk), a skill's its
// attack (_exAtk); the empty skill cell's definition scores below every item and is never placed.
// Placing fills the selected machine's weapon cells with the best weapons and its skill cells
// with the best skills, in the machine's cell order, through the formation editor model (CSE_Root)
// and its save (SaveCurrentRoot), as the skill page's save button does.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/data/save/GameSave_Bagpack.h"
#include "game/fight/loop/hookFightSysProcess.h"
#include "game/fight/machine/layout/CSE_Root.h"

struct BestItems {
    // The fight loop while a fight runs (not before it starts, nor once it is torn down); else
    // null.
    static hookFightSysProcess* RunningFight();
    // The layout the formation editor edits; null before the charge system is up.
    static CSE_Root* EditedRoot();
    static bool IsPlaced(const CSE_Root& root, const std::string& guid);
    // Negative for what is never placed.
    static float WeaponScore(const BagWeaponSaveStruct& weapon);
    static float SkillScore(const BagSkillSaveStruct& skill);
    // The machine filled with the bag's best items; true when the layout changed and was saved.
    static bool Place();

    // The guids of the `count` best records by `score`, best first (the first of equals first).
    template <typename Record, typename Score>
    static std::vector<std::string> Best(const std::vector<Record>& records, std::size_t count,
                                         Score score) {
        std::vector<const Record*> order;
        for (const Record& record : records)
            if (score(record) >= 0.0f) order.push_back(&record);
        std::stable_sort(order.begin(), order.end(),
                         [&](const Record* a, const Record* b) { return score(*a) > score(*b); });
        std::vector<std::string> guids;
        for (std::size_t i = 0; i < order.size() && i < count; ++i)
            guids.push_back(order[i]->_Guid);
        return guids;
    }
};

// Places the best items at the first frame it acts in and after every reward (a won board: its
// loot; a level reached: its reward). A layout saved after a win reaches the next board by
// itself; one saved before or while a board is fought reaches it by breaking the board off once
// it is being fought (BreakToReset, which the skill page does too).
class BestItemsPlacer {
public:
    // One frame's placing; `atReward` runs at a reward before the placing. Nothing while no
    // fight runs.
    void Act(const std::function<void()>& atReward = {});

private:
    bool mPlacedOnce = false;
    bool mBreakPending = false;
    int mLastBoardsWon = -1;
    int mLastLevelKey = -1;
};
