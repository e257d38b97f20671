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
// The accumulated page of a level gathers, in file order, every row of an earlier section and
// every row of the same section up to that level: the first row gives fsection, flevel,
// weaponGet and moneys; every row adds its unlocks (duplicates stay) and its machine. Nothing
// when no row lies at or before the level.
//
// The machine capacities read the top stamp of every machine of the accumulated page at its
// level ("Prefab/ChargeFormation/<machine>/ChargeMachine<level>") and take the largest cell
// count, at least 1 (also with no machine or no page). A machine without its template counts
// nothing, after the lookup's line:
//   "mainlevelReward: no machine template <machine> level <level>"
//
// Granting a level's reward and the start-up rebuild are in LevelRewardGrant.cpp.

#include <optional>
#include <string>
#include <vector>

#include "game/data/defs/ChargeMachineTopStamp.h"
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

    // The accumulated page up to (section, farestlevel).
    std::optional<LevelRewardPage> GetRewardAcc(int section, int farestlevel);
    // The most weapon (skill) cells among the machines unlocked up to the level; at least 1.
    int GetMaxMachineWeaponCount(int section, int level);
    int GetMaxMachineSkillCount(int section, int level);
    // The unlocked machine with the largest total addition, the first of equals; null for none.
    ChargeMachineTopStamp* GetMaxMachineAtkAddtion(int section, int level);

    // Grants one level's reward (pools, machine levels, reward weapon, money, and past level 1
    // the unlocked items); false, granting nothing, when the level has no row.
    bool AppendReward(int insection, int inlevel);
    // Rebuilds the drop pools and machine levels up to the farthest level of the level save.
    void AutoAppendReward();

    // Splits a formationunlock "<machine>,<level>"; false for "" and for any other form.
    static bool ParseFormation(const std::string& text, std::string& machine, int& level);

private:
    // The page of one row, its flevel given.
    static LevelRewardPage PageOf(const mainlevelReward& row, int level);
    // The top stamps of the page's machines at their levels, in page order.
    static std::vector<ChargeMachineTopStamp*> Machines(const LevelRewardPage& page);
    // The largest `count` among the unlocked machines; at least 1.
    int MostCells(int section, int level, int ChargeMachineTopStamp::*count);
    // Raises each page machine's saved layout to the page's machine level when it is lower.
    static void RaiseMachineLevels(const LevelRewardPage& page);

    bool mLoaded = false;
};
