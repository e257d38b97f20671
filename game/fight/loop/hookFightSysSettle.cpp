// The won board: its settlement, in the design's order (hookFightSysProcess.h).

#include <algorithm>

#include "engine/text/TextFormat.h"
#include "framework/core/event/EventInterface.h"
#include "framework/core/ex/Ex.h"
#include "framework/core/request/Interface.h"
#include "game/data/adapters/analytics/AnalyticsHandler.h"
#include "game/data/adapters/sound/GameTool_Sound.h"
#include "game/data/adapters/sound/SoundConst.h"
#include "game/data/drop/GameTool_DropOut.h"
#include "game/data/formula/GameTool_Vals.h"
#include "game/data/global/MHGlobalData.h"
#include "game/data/resource/GameTool_Resource.h"
#include "game/data/save/Event_UI_MoneyChangeEvent.h"
#include "game/data/save/GameSaveMgr.h"
#include "game/data/save/GameSave_Common.h"
#include "game/data/tuning/Vals_LevelInfo.h"
#include "game/fight/attack/pipe/AssailantMgr.h"
#include "game/fight/board/uiFightEnemyZone.h"
#include "game/fight/loop/FightRequests.h"
#include "game/fight/loop/FightSettleEvents.h"
#include "game/fight/loop/hookFightSysProcess.h"
#include "game/fight/machine/FightChargeModelRun.h"

void hookFightSysProcess::FightToWin() {
    // Leaving Fighting first keeps a death or break raised by the calls below from ending this
    // board a second time.
    eFightSign = ehookFightProcess::Over;
    mCountTime = 0.0f;
    ++mBoardsWon;
    if (mAssMgr) mAssMgr->Clear();
    if (mFightRun) mFightRun->EndRun();
    SettleMainGameResult();
    // Uses the copy of the won level, because a won challenge has already moved mRunLevelTray:
    // after winning 1-3 the drops are for 1-3 while the run stands on 1-4.
    mLastMoney = GameTool_DropOut::MoneyDrop(mLastLevelTray);
    if (GameTool_DropOut::CreateLootsLevelWin(mLastLevelTray)) mNeedUpdateWeapons = true;
    // The flag may also come from NeedUpdateWeapons or from the level reward of an advance, so it
    // is tested apart from the loot's answer.
    if (mNeedUpdateWeapons) RefreshBagPages();
    // Placed after settlement, drops and refresh, so the one save takes in what they changed.
    GameSaveMgr::Instance().SaveAll();
    if (mEnemyZone && mEnemyZone->mStuffMgr) mEnemyZone->mStuffMgr->StartToCollect(1.0f);
    EventInterface::BroadCastEvent<Event_UI_MoneyChangeEvent>();
    _OverWaitTime = kWinOverTime;
    // Cleared only now, because SettleFarthestLevel reads it to decide on the advance.
    _isCDMode = false;
}

void hookFightSysProcess::RefreshBagPages() {
    EventInterface::BroadCastEvent<Event_Game_UpdateWeaponsEvent>();
    GameTool_Vals::UpdateAllNewMark();
    mNeedUpdateWeapons = false;
}

void hookFightSysProcess::SettleMainGameResult() {
    mPlayingTime = std::max(0.0f, mPlayingTime);
    mLastTime = mPlayingTime;
    // Copied before the settlement, which may move mRunLevelTray on.
    mLastLevelTray.Copy(mRunLevelTray);
    CurrentLevelInfo& info = GameSave_Common::instance()->mLevelSave.mRunMaxLevelInfo;
    // Fetched before the advance too, so the speed step logged below is measured against the level
    // that was won.
    const MapDesign* map =
        GameTool_Resource::GetMainMap(mRunLevelTray.mSection, mRunLevelTray.mLevel);
    if (mRunLevelTray.mSection == info.mMaxLevelSection && mRunLevelTray.mLevel == info.mMaxLevel)
        SettleFarthestLevel(info, map);
    const int ownStep = map ? GameTool_Vals::GetLevelSpeedStep(mPlayingTime, *map) : -1;
    Ex::log(engine::TextFormat::Format(kLastTimeLine, mPlayingTime,
                                       GameTool_Vals::GetLevelSpeedDescribe(ownStep)));
}

void hookFightSysProcess::SettleFarthestLevel(CurrentLevelInfo& info, const MapDesign* map) {
    if (map) {
        const int step = GameTool_Vals::GetLevelSpeedStep(mPlayingTime, *map);
        // A lower step is better and a negative one means none: from 3, a step of 1 is taken, and
        // a later 2 or -1 leaves it at 1.
        if (step >= 0 && (info.mSepLevel < 0 || step < info.mSepLevel)) info.mSepLevel = step;
        int stars = 0;
        float multiplier = 1.0f;
        // The multiplier follows the best step on record, not this run's: at 1.5 a slower win
        // still earns 150.
        GameTool_Vals::GetLevelSpeedData(info.mSepLevel, stars, multiplier);
        info.mExps += static_cast<float>(mLevelExp) * multiplier;
    }
    if (mPlayingTime < info.mBestTime) info.mBestTime = mPlayingTime;
    if (map) {
        if (info.mExps > map->expValue) info.mExps = map->expValue;
        // Tested after this win's experience is added and capped: with expValue 1000, 950 plus 100
        // becomes 1000, and a challenge win advances at once. A normal win stays on the level.
        if (info.mExps >= map->expValue && _isCDMode) AdvanceWonChallenge(info);
    }
    EventInterface::BroadCastEvent<Event_Game_MainLevelNextEvent>();
}

void hookFightSysProcess::AdvanceWonChallenge(CurrentLevelInfo& info) {
    const int section = mRunLevelTray.mSection;
    const int level = mRunLevelTray.mLevel;
    Vals_LevelInfo* levels = Vals_LevelInfo::Inst();
    // Without the table these values fail both tests below, so the run stays where it is, as at
    // the last level.
    const int levelsHere = levels ? levels->GetMaxLevels(section) : -1;
    const int sections = levels ? levels->GetMaxSections() : 0;
    // With 10 levels in section 2 of 3, 2-9 leads to 2-10 and 2-10 to 3-1; the last level of
    // section 3 sets mState to 1 and moves nothing.
    if (level + 1 <= levelsHere) {
        mRunLevelTray.mLevel = level + 1;
    } else if (section + 1 <= sections) {
        info.mState = 0;
        mRunLevelTray.mSection = section + 1;
        mRunLevelTray.mLevel = 1;
    } else {
        info.mState = 1;
    }
    const bool moved = mRunLevelTray.mSection != section || mRunLevelTray.mLevel != level;
    if (moved) {
        GameTool_Sound::PlaySound(SoundConst::UI_Challenge_Success);
        IT_Fight_TopMessage message{engine::TextFormat::Format(
            kChallengeWin, mRunLevelTray.mSection, mRunLevelTray.mLevel)};
        Interface::Call(message);
        // Reports the level just won, not the one moved to.
        AnalyticsHandler::Report_LevelEnd(kLevelEndEvent, level, mPlayingTime,
                                          GameSave_Common::instance()->mPlayerSave.mPlayTime);
    }
    LevelSaveStruct& save = GameSave_Common::instance()->mLevelSave;
    save.mSection = mRunLevelTray.mSection;
    save.mLevel = mRunLevelTray.mLevel;
    // At the end of the last section there is no next level, so record, page and reward are left
    // alone.
    if (info.mState != 0) return;
    const MapDesign* next =
        GameTool_Resource::GetMainMap(mRunLevelTray.mSection, mRunLevelTray.mLevel);
    // The page carries over if the next level has it: with 5 pages, page 4 stays and page 5
    // becomes 0.
    if (next && mRunLevelTray.mPage >= static_cast<int>(next->pageList.size()))
        mRunLevelTray.mPage = 0;
    info.NextLevelReset(mRunLevelTray.mSection, mRunLevelTray.mLevel);
    save.mLevelPage = mRunLevelTray.mPage;
    MHGlobalData* global = MHGlobalData::instance();
    if (global && global->mLevelReward &&
        global->mLevelReward->AppendReward(mRunLevelTray.mSection, mRunLevelTray.mLevel))
        mNeedUpdateWeapons = true;
}
