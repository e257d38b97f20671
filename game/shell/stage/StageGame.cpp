/*
 * Sets up the game's running stage and watches the application's focus to reward time spent away.
 * Initialize creates the module handlers, Start queues the first-enter stream, and Update adds up
 * the play time. The focus event leads to HandleOffLine, which measures from mLastTime and passes
 * the seconds on to HandleOffLineReward.
 */
#include "game/shell/stage/StageGame.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "framework/core/date/DateUtil.h"
#include "framework/core/event/EventInterface.h"
#include "game/data/global/ToolGlbInt.h"
#include "game/data/save/GameSave_Common.h"
#include "game/shell/stage/eStageTable.h"
#include "game/shell/stream/LS_FirstEnterGame.h"

CF_REFLECT(StageGame);

StageGame::StageGame() : NormalStageBase(StageNames::Of(eStageTable::Game)) {}

void StageGame::Initialize() {
    NormalStageBase::Initialize();
    mAffix = AddModuleHandler(std::make_unique<MHAffixUpgrade>());
    mUIMgr = AddModuleHandler(std::make_unique<MHUIManager>());
    mChargeSystem = AddModuleHandler(std::make_unique<MHChargeSystem>());
    mHookFight = AddModuleHandler(std::make_unique<MHHookFightSystem>());
    mMessage = AddModuleHandler(std::make_unique<MHMessageSystem>());
    // Joined last, so the handler pointers are set before a focus event can arrive.
    EventInterface::RegistEventListener(this);
}

void StageGame::Start() {
    NormalStageBase::Start();
    ToolGlbInt::AddTaskQueue<LS_FirstEnterGame>(nullptr);
    mLastTime = DateUtil::NowDateTime();
}

void StageGame::Update() {
    NormalStageBase::Update();
    mPlayTime.Add(GameSave_Common::instance()->mPlayerSave.mPlayTime,
                  engine::Time::unscaledDeltaTime());
}

void StageGame::Destory() {
    NormalStageBase::Destory();
    EventInterface::UnRegistEventListener(this);
}

void StageGame::HandleOffLine(bool hasFocus) {
    // IsPlatying is still false while the login or the first-enter stream is under way, so focus
    // changes then neither move mLastTime nor grant anything.
    if (engine::Application::isEditor() || !mHookFight || !mHookFight->IsPlatying()) return;
    if (!hasFocus) {
        mLastTime = DateUtil::NowDateTime();
        return;
    }
    if (!engine::Application::isFocused()) return;
    const float seconds = SecondsSince(mLastTime);
    // Exactly 60 s gives nothing. After 90 s away the reward is 1 minute of money and no loot
    // roll, as trunc(90 / 120) is 0.
    if (seconds > kRefocusRewardAfterSeconds) {
        HandleOffLineReward(seconds, kRefocusDropProtectSeconds);
    }
}

float StageGame::SecondsSince(DateTime then) {
    // The difference is taken in whole ticks and divided as a double; a float could not hold large
    // tick counts exactly.
    const std::int64_t ticks = DateUtil::NowDateTime().ticks - then.ticks;
    return static_cast<float>(static_cast<double>(ticks) / DateTime::TicksPerSecond);
}
