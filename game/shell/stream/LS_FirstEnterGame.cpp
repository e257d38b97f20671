/*
 * Takes the player from the start of the stage into the running fight. Start waits for the login,
 * or skips it in pure play, and both ways lead to StartToGO. That prepares a new player or
 * welcomes a returning one, saves, and then starts the fight at the saved level. The steps work on
 * the shared save objects, so their order matters: the level must be settled before it is saved
 * and handed to the fight.
 */
#include "game/shell/stream/LS_FirstEnterGame.h"

#include <algorithm>

#include "engine/log/Debug.h"
#include "engine/reflect/Reflect.h"
#include "framework/core/date/DateUtil.h"
#include "framework/core/stage/ToolInterface.h"
#include "game/data/adapters/sound/GameTool_Sound.h"
#include "game/data/drop/GameTool_DropOut.h"
#include "game/data/factory/GameTool_CreateFactory.h"
#include "game/data/formula/GameTool_Vals.h"
#include "game/data/global/MHGlobalData.h"
#include "game/data/resource/SavedLevelMaps.h"
#include "game/data/save/GameSaveMgr.h"
#include "game/data/save/GameSave_Bagpack.h"
#include "game/data/save/GameSave_Common.h"
#include "game/data/save/NewPlayerGear.h"
#include "game/data/tuning/Vals_Config.h"
#include "game/fight/loop/MHHookFightSystem.h"
#include "game/fight/loop/hookFightSysProcess.h"
#include "game/shell/ports/ScreenPorts.h"
#include "game/shell/stage/StageGame.h"

CF_REFLECT(LS_FirstEnterGame);

void LS_FirstEnterGame::Initialize() {
    LogicStreamBase::Initialize();
    InitData();
}

void LS_FirstEnterGame::InitData() {
    // StageGame adds this handler in Initialize and queues the stream in Start, so it exists by
    // now; StartToGO still checks for null.
    mUIMgr = ToolInterface::GetMoudleHandler<MHUIManager>();
}

void LS_FirstEnterGame::Start() {
    LogicStreamBase::Start();
    const Vals_Config* config = Vals_Config::Inst();
    // Without a config the login is asked for, the same as with pure play off.
    if (config && config->mPurePlay) {
        StartToGO();
        return;
    }
    // The stream lives as long as the run (it never ends), so the end call may hold it.
    ScreenPorts::Current().mLogin->StartLogin([this] { StartToGO(); });
}

void LS_FirstEnterGame::StartToGO() {
    GameTool_DropOut::mLastCreateTime = DateUtil::GetCurrentTimeStamp();
    if (IsNewPlayer()) {
        SetUpNewPlayer();
    } else {
        WelcomeBack();
    }
    LevelSaveStruct& level = GameSave_Common::instance()->mLevelSave;
    // Section and level must both be above 0 for the editor's position to count; the page is taken
    // over only together with them. This overrides the level that either branch above left in the
    // save.
    if (mEditorMapSection > 0 && mEditorMapLevel > 0) {
        level.mSection = mEditorMapSection;
        level.mLevel = mEditorMapLevel;
        level.mLevelPage = mEditorPage;
    }
    // Saved only now, so that the new player's gear or the offline reward, neither of which saves
    // by itself, and the editor's position are included.
    GameSaveMgr::Instance().SaveAll();
    MHHookFightSystem* fight = MHHookFightSystem::instance();
    // The process belongs to the fight system, so without a fight it is null too and the steps
    // that need it are skipped, while the screens are still refreshed.
    hookFightSysProcess* process = fight ? fight->mProcessMgr.get() : nullptr;
    if (process) {
        // The level has to be set before process->Start() below, which takes no level of its own.
        process->SetRunLevelInfo(eMapDesignType::Main, level.mSection, level.mLevel,
                                 level.mLevelPage);
    }
    if (mUIMgr) mUIMgr->SelectTab(eGameTopTable::Fight, false);
    MainScreenPort& screen = *ScreenPorts::Current().mMainScreen;
    screen.ChargeAllReset();
    screen.MapUpdateChunks();
    if (process) process->Start();
    // Set after the process has started; from here on StageGame::HandleOffLine reacts to focus
    // changes.
    if (fight) fight->IsPlatying(true);
    GameTool_Vals::UpdateAllNewMark();
    GameTool_Sound::PlayMusic();
}

// Tells from the load state whether to set up a new player, and logs a warning when a save was
// there but could not be used. Load states other than the two named count as a returning player.
bool LS_FirstEnterGame::IsNewPlayer() {
    GameSaveMgr& saves = GameSaveMgr::Instance();
    switch (saves.loadState()) {
        case eSaveLoadState::NoSave:
            return true;
        case eSaveLoadState::Unreadable: {
            // The manager kept the text aside, unless this very text was kept before.
            const auto& kept = saves.mGameSave->lastLoad().keptAsideKey;
            engine::Debug::LogWarning(
                kept ? "The save could not be read, so a new player starts; the old save is kept "
                       "under \"" +
                           *kept + "\""
                     : std::string("The save holds no player record, so a new player starts"));
            return true;
        }
        default:
            return false;
    }
}

// Puts the player on section 1, level 1 with the starting machine, that level's reward and the
// first gear. No offline reward is counted on this path.
void LS_FirstEnterGame::SetUpNewPlayer() {
    GameSave_Common& common = *GameSave_Common::instance();
    common.mPlayerSave.mGuideState = 1;
    common.mLevelSave.mSection = 1;
    common.mLevelSave.mLevel = 1;
    common.mLevelSave.mRunMaxLevelInfo.Reset();
    common.mChargEdeploy.mSelectEnchantSysName = NewPlayerGear::kMachine;
    // Both the global data and its reward object may be missing; the set-up then goes on without
    // the reward.
    if (MHGlobalData* data = MHGlobalData::instance(); data && data->mLevelReward) {
        data->mLevelReward->AppendReward(1, 1);
    }
    FillGears();
}

void LS_FirstEnterGame::WelcomeBack() {
    GameSave_Common& common = *GameSave_Common::instance();
    // Only a new player's set-up writes 0; a save that lost the value is still a returning one.
    common.mPlayerSave.mGuideState = std::max(common.mPlayerSave.mGuideState, 1);
    // Comes before the offline reward, which looks up the map by the saved section and level and
    // gives nothing when there is none.
    SavedLevelMaps::BringOntoMaps(common.mLevelSave);
    if (MHGlobalData* data = MHGlobalData::instance(); data && data->mLevelReward) {
        data->mLevelReward->AutoAppendReward();
    }
    CountOffLineReward();
}

// Counts the time since the last save, so it has to run before StartToGO saves again. A save made
// 600 s ago brings 10 times the map's currency.
void LS_FirstEnterGame::CountOffLineReward() {
    StageGame::HandleOffLineReward(
        StageGame::SecondsSince(GameSave_Common::instance()->GetLastSaveTime()),
        kOffLineDropProtectSeconds);
}

void LS_FirstEnterGame::FillGears() {
    GameSave_Bagpack& bag = *GameSave_Bagpack::instance();
    bag.AddWeapons(GameTool_CreateFactory::Packweapon(NewPlayerGear::kWeapon, 0, 1, 1, 0));
    // The factory may return no skill; the player then starts with the weapon alone.
    if (auto skill = GameTool_CreateFactory::PackAtkSkillForquite(NewPlayerGear::kSkill, 1, 1, 0)) {
        bag.AddSkill(std::move(*skill));
    }
}
