/*
 * Samples the save and the fight after each frame and turns them into CSV rows and a list of won
 * levels. Frame compares the farthest level with the one it stored the frame before, notes a win
 * when that changes, and calls Row once a minute of game time is full.
 */
#include "app/balance/BalanceLog.h"

#include <cmath>

#include "game/data/save/GameSave_Bagpack.h"
#include "game/data/save/GameSave_Common.h"
#include "game/fight/loop/MHHookFightSystem.h"
#include "game/fight/loop/hookFightSysProcess.h"

namespace {

int BoardsWon() {
    MHHookFightSystem* fight = MHHookFightSystem::instance();
    return fight && fight->mProcessMgr ? fight->mProcessMgr->boardsWon() : 0;
}

// Level of the layout whose name is the selected one; 0 when no name is selected or no layout
// bears it.
int MachineLevel(const GameSave_Common& common) {
    const auto& deploys = common.mChargEdeploy;
    for (const ChargeDeploySingle& layout : deploys.mEdepolyList)
        if (deploys.mSelectEnchantSysName &&
            layout.mSelectEnchantSysName == *deploys.mSelectEnchantSysName)
            return layout.mMaxLevel;
    return 0;
}

}  // namespace

BalanceLog::BalanceLog(std::ostream& csv) : mCsv(csv) {
    mCsv << "time,section,level,money,chips,machine_level,bag,boards_won,boards_per_minute,"
            "purchases\n";
}

void BalanceLog::Frame(double seconds, int purchases) {
    const CurrentLevelInfo& farthest = GameSave_Common::instance()->mLevelSave.mRunMaxLevelInfo;
    // A level is won when the farthest level moves on; the last one when the main line is over.
    const bool movedOn = farthest.mMaxLevelSection != mSection || farthest.mMaxLevel != mLevel;
    // mSection is 0 until the first frame has stored a level, so a start is not taken for a win.
    // Going from 1-3 to 1-4 records 1-3, which is why the fields are overwritten after this test.
    if (mSection != 0 && (movedOn || (farthest.mState != 0 && !mLineOver)))
        mLevelsWon.push_back({mSection, mLevel, seconds});
    mLineOver = farthest.mState != 0;
    mSection = farthest.mMaxLevelSection;
    mLevel = farthest.mMaxLevel;
    // The small allowance lets summed steps that end a hair below 60 still write the row for 60.
    // The row carries the planned time, not the frame's.
    if (seconds + 1e-9 >= mNextRow) {
        Row(mNextRow, purchases);
        mNextRow += 60.0;
    }
}

void BalanceLog::Row(double seconds, int purchases) {
    const GameSave_Common& common = *GameSave_Common::instance();
    const GameSave_Bagpack& bag = *GameSave_Bagpack::instance();
    const int boards = BoardsWon();
    mCsv << std::lround(seconds) << ',' << mSection << ',' << mLevel << ',' << common.GetMoney()
         << ',' << common.GetWeaponchip() << ',' << MachineLevel(common) << ','
         << bag.mListBagWeapon.size() + bag.mListBagSkill.size() + bag.mListBagItem.size() << ','
         << boards << ',' << boards - mBoardsAtLastRow << ',' << purchases << '\n';
    mBoardsAtLastRow = boards;
}
