#pragma once
// The level reward table, read at start-up by the global data module (and on the first lookup
// if it was not): its rows in file order, and the reward page of one level.
//
// A row's page: fsection = the row's section, flevel = the level asked for, the unlock lists as
// they are, weaponGet and moneys from the row, and a machine with its level when the row's
// formationunlock is "<machine>,<level>" (the level a decimal integer). A formationunlock of
// another form adds no machine and writes one line:
//   "mainlevelReward: formationunlock \"<text>\" of section <s> level <l> is not
//   \"<machine>,<level>\""
//
// The granting, the accumulated page and the machine capacities build on these rows.

#include <optional>
#include <string>
#include <vector>

#include "game/data/reward/LevelRewardPage.h"
#include "game/data/reward/mainlevelReward.h"

class LevelRewardMgr {
public:
    static constexpr const char* kTable = "mainlevelReward";

    std::vector<mainlevelReward> mRewardList;

    // Reads "Config_Json/mainlevelReward" into mRewardList (no rows when it cannot).
    void ResLoad();
    // The page of the first row with that section and level id; nothing when there is none.
    std::optional<LevelRewardPage> GetRewardSingle(int section, int level);

    // Splits a formationunlock "<machine>,<level>"; false for "" and for any other form.
    static bool ParseFormation(const std::string& text, std::string& machine, int& level);

private:
    bool mLoaded = false;
};
