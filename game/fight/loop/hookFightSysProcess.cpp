/*
 * Steps the fight through its states from a per-frame tick, and leaves a state early when a death,
 * a level change or a break comes in. Init must run before Start, because Start builds a board at
 * once through the objects Init copied. Ready and Over share the timer mCountTime, so a path into
 * either state has to zero it. A break does not rebuild on the spot: it parks the loop in Over
 * with a short wait, and the tick that ends the wait calls FightToReady.
 */
#include "game/fight/loop/hookFightSysProcess.h"

#include <utility>

#include "engine/log/Debug.h"
#include "framework/core/event/EventInterface.h"
#include "framework/core/frame/MMonoCommon.h"
#include "framework/core/request/Interface.h"
#include "framework/core/timer/TimeInterface.h"
#include "game/data/adapters/sound/GameTool_Sound.h"
#include "game/data/adapters/sound/SoundConst.h"
#include "game/data/formula/GameTool_Vals.h"
#include "game/data/save/GameSave_Common.h"
#include "game/fight/attack/pipe/AssailantMgr.h"
#include "game/fight/board/enemy/Event_Game_EmtDeadEvent.h"
#include "game/fight/board/uiFightEnemyZone.h"
#include "game/fight/loop/FightRequests.h"
#include "game/fight/loop/MHHookFightSystem.h"
#include "game/fight/machine/FightChargeModelRun.h"
#include "game/fight/views/hud/uiFightChargeModelRun.h"

hookFightSysProcess::hookFightSysProcess() = default;

hookFightSysProcess::~hookFightSysProcess() {
    // A delivery in flight must not reach the half-destroyed process.
    EventInterface::UnRegistEventListener(this);
}

// The handles are copied once, so the module's fields must be filled before this call.
void hookFightSysProcess::Init(MHHookFightSystem& handler) {
    mEnemyZone = handler.mEnemyZone;
    muiFight = handler.muiFight;
    mFightRun = handler.mFightRun;
    mAssMgr = handler.mAssMgr.get();
    eFightSign = ehookFightProcess::None;
    EventInterface::RegistEventListener(this);
    mLastTime = -1.0f;
}

// The level has to be set first, since FightToReady reads mRunLevelTray within this call.
void hookFightSysProcess::Start() {
    _isCDMode = false;
    FightToReady();
}

void hookFightSysProcess::SetRunLevelInfo(eMapDesignType type, int _section, int _level,
                                          int _page) {
    mRunLevelTray.mLastMapDesignType = type;
    mRunLevelTray.mSection = _section;
    mRunLevelTray.mLevel = _level;
    mRunLevelTray.mPage = _page;
}

void hookFightSysProcess::GotoLevelReset(eMapDesignType type, int _section, int _level, int _page) {
    SetRunLevelInfo(type, _section, _level, _page);
    LevelSaveStruct& save = GameSave_Common::instance()->mLevelSave;
    save.mSection = _section;
    save.mLevel = _level;
    save.mLevelPage = _page;
    // Over is left out because its wait is already running and FightToReady reads the tray only
    // when that ends.
    if (eFightSign == ehookFightProcess::Ready || eFightSign == ehookFightProcess::Fighting)
        HandleBreakReset();
}

void hookFightSysProcess::BreakToReset() {
    // The guard also keeps a late break from cutting the 1.25 s wait after a win down to 0.05 s.
    if (eFightSign == ehookFightProcess::Fighting) HandleBreakReset();
}

// Has no state check of its own, so callers test the state first; after Destory it must not be
// called, as it would overwrite that state with Over.
void hookFightSysProcess::HandleBreakReset() {
    AbandonBoard();
    _isCDMode = false;
    // Ready counts in the same field: a break 0.4 s into Ready would otherwise start past the 0.05
    // s wait.
    mCountTime = 0.0f;
    _OverWaitTime = kBreakOverTime;
}

void hookFightSysProcess::HandleBreakChallengeReset() {
    if (eFightSign == ehookFightProcess::Destory) return;
    // Looked up before the board is abandoned, so a refusal leaves it running. The row is that of
    // the level now in the tray, which therefore has to be set beforehand.
    const fightingCapacity* row = GameTool_Vals::GetFightValue(mRunLevelTray.mLevel);
    if (!row) return;
    AbandonBoard();
    _isCDMode = true;
    mCountTime = 0.0f;
    _maxCDTime = row->challengeTime;
    _OverWaitTime = kBreakOverTime;
}

void hookFightSysProcess::AbandonBoard() {
    // Set before the clearing below, so a death raised by it is booked but cannot win. The caller
    // still has to set mCountTime and _OverWaitTime.
    eFightSign = ehookFightProcess::Over;
    if (mAssMgr) mAssMgr->Clear();
    if (mFightRun) mFightRun->EndRun();
    if (mEnemyZone) mEnemyZone->ClearAll();
    StopAllCoroutine();
}

void hookFightSysProcess::KillAllEnemy() {
    // Books no enemy as dead; the win is settled with the board as it stands.
    if (eFightSign == ehookFightProcess::Fighting) FightToWin();
}

void hookFightSysProcess::EmyDeadEvent(Event_Game_EmtDeadEvent& e) {
    if (!mEnemyZone || !e.Enemy) return;
    // Booked first, so that IsEmyAllDead already counts this death.
    mEnemyZone->EmyDead(e.Enemy);
    if (eFightSign == ehookFightProcess::Fighting && mEnemyZone->IsEmyAllDead()) FightToWin();
}

void hookFightSysProcess::ListEventMethods(EventMethodList& methods) {
    methods.Add<&hookFightSysProcess::EmyDeadEvent>();
}

engine::Coroutine hookFightSysProcess::StartFightCoroutine(engine::Routine routine) {
    MMonoCommon* host = MMonoCommon::instance();
    if (!host) {
        engine::Debug::LogError(
            "hookFightSysProcess: no routine host; the fight routine is not started");
        return {};
    }
    engine::Coroutine handle = host->startCoroutine(std::move(routine));
    if (handle) mAllCoroutines.push_back(handle);
    return handle;
}

void hookFightSysProcess::StopCoroutine(const engine::Coroutine& handle) {
    // Unlisted before it is stopped, since the stop may run code that changes the list.
    std::erase(mAllCoroutines, handle);
    if (MMonoCommon* host = MMonoCommon::instance()) host->stopCo(handle);
}

void hookFightSysProcess::StopAllCoroutine() {
    // Moved out first: a routine's locals die as it stops, and may start another.
    std::vector<engine::Coroutine> running = std::exchange(mAllCoroutines, {});
    MMonoCommon* host = MMonoCommon::instance();
    if (!host) return;
    // Walks the local list, because StartFightCoroutine may push into the member meanwhile and
    // would invalidate an iteration over it.
    for (const engine::Coroutine& handle : running) host->stopCo(handle);
}

void hookFightSysProcess::Update(TimeTick& tick) {
    const float dt = TimeInterface::deltaTime();
    std::erase_if(mAllCoroutines, [](const engine::Coroutine& handle) { return !handle; });
    // Runs before the switch: if a death raised in here wins the board, the Over case below
    // already counts this frame.
    if (mAssMgr) mAssMgr->Update();
    switch (eFightSign) {
        case ehookFightProcess::Ready:
            mCountTime += dt;
            if (mCountTime >= kReadyTime) {
                mCountTime = 0.0f;
                FightToFighting();
                if (_isCDMode) GameTool_Sound::PlaySound(SoundConst::UI_Challenge_Start);
            }
            break;
        case ehookFightProcess::Fighting:
            mPlayingTime += dt;
            // With a limit of 1 s and frames of 1/64 s, the challenge breaks on the 64th tick of
            // Fighting.
            if (_isCDMode && mPlayingTime >= _maxCDTime) {
                GameTool_Sound::PlaySound(SoundConst::UI_Challenge_Fail);
                IT_Fight_TopMessage message{kChallengeFail};
                Interface::Call(message);
                // The guarded call does nothing if the message's handler has already left
                // Fighting. The break clears challenge mode, so the next board has no time limit.
                BreakToReset();
            }
            break;
        case ehookFightProcess::Over:
            mCountTime += dt;
            if (mCountTime >= _OverWaitTime) {
                mCountTime = 0.0f;
                FightToReady();
            }
            break;
        case ehookFightProcess::Destory:
            tick.Destory();
            break;
        case ehookFightProcess::None:
            break;
    }
}

void hookFightSysProcess::Destory() {
    StopAllCoroutine();
    // The timer itself can be dropped only from Update, which is handed the TimeTick.
    eFightSign = ehookFightProcess::Destory;
    EventInterface::UnRegistEventListener(this);
}

void hookFightSysProcess::FightToReady() {
    // Set before the rebuild, so a death raised while the board is replaced cannot win it.
    eFightSign = ehookFightProcess::Ready;
    if (mEnemyZone) mEnemyZone->SetRoom(mRunLevelTray);
    if (muiFight) muiFight->Reset();
    if (mFightRun) mFightRun->Reset();
    if (mEnemyZone) mEnemyZone->ResetEnemy(mRunLevelTray);
    mCountTime = 0.0f;
    // Cleared here and not when the board ends, so the fighting time stays readable through Over.
    mPlayingTime = 0.0f;
}

void hookFightSysProcess::FightToFighting() {
    mCountTime = 0.0f;
    // Set before the runner starts, so a death raised from the calls below can already win.
    eFightSign = ehookFightProcess::Fighting;
    if (mFightRun) mFightRun->StartToRun();
    if (mEnemyZone) mEnemyZone->FightToFighting();
}
