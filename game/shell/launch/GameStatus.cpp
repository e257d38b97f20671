/*
 * Builds a one-line progress text from the running fight and the save objects, or an empty string
 * when one of them is missing.
 */
#include "game/shell/launch/GameStatus.h"

#include "game/data/save/GameSave_Bagpack.h"
#include "game/data/save/GameSave_Common.h"
#include "game/fight/loop/MHHookFightSystem.h"
#include "game/fight/loop/hookFightSysProcess.h"

std::string GameStatus::Line() {
    const MHHookFightSystem* fight = MHHookFightSystem::instance();
    // Tested before the save instances are asked for, so without a fight they aren't touched.
    if (!fight || !fight->mProcessMgr) return {};
    const GameSave_Common* common = GameSave_Common::instance();
    const GameSave_Bagpack* bag = GameSave_Bagpack::instance();
    if (!common || !bag) return {};
    const LevelSaveStruct& level = common->mLevelSave;
    // The bag figure is the sum of three list sizes: 3 weapons, 4 skills and 2 items give "bag 9".
    return "level " + std::to_string(level.mSection) + "-" + std::to_string(level.mLevel) +
           ", money " + std::to_string(common->GetMoney()) + ", " +
           std::to_string(fight->mProcessMgr->boardsWon()) + " boards won, bag " +
           std::to_string(bag->mListBagWeapon.size() + bag->mListBagSkill.size() +
                          bag->mListBagItem.size());
}
