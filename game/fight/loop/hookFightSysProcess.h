#pragma once
// The idle fight's loop: one state machine, ticked once per frame by the fight module's timer
// (MHHookFightSystem.h), that runs the current level board after board.
//
//   process->SetRunLevelInfo(eMapDesignType::Main, 1, 3, 0);   // the shell's first entry
//   process->Start();                                           // Ready: the board is built
//
// A board: Ready for 0.5 s (room, machine and enemies rebuilt), Fighting until the last enemy
// is truly dead, Over for 1.25 s after a win or 0.05 s after a break, then Ready on the level
// then current. Times are the engine's scaled frame time, summed in single precision (at a
// fixed step of 1/64 s: Ready 32 ticks, Over 80 after a win and 4 after a break).
//
//   state     left by                                               to
//   None      Start                                                 Ready
//   Ready     0.5 s passed                                          Fighting
//   Ready     GotoLevelReset                                        Over (break)
//   Fighting  the last enemy truly dead, KillAllEnemy               Over (win, settled)
//   Fighting  BreakToReset, GotoLevelReset, the challenge ran out   Over (break)
//   any but Destory  HandleBreakChallengeReset                      Over (break, challenge on)
//   Over      the wait passed                                       Ready
//   any       Destory                                               the next tick drops the timer
//
// The board (the module's uiFightEnemyZone, skipped while there is none): every Ready sets the
// level's room and builds its page; every Event_Game_EmtDeadEvent of the stage's bus is handed
// to it (EmyDead), and after a true death it answers whether the board is won (IsEmyAllDead);
// a break clears its effects (ClearAll).
//
// A win (FightToWin) is settled at once: speed step, experience and best time of the farthest
// level, the advance of a won challenge, money and loot, exactly one save (GameSaveMgr.SaveAll).
// A break saves nothing and settles nothing; the caller of GotoLevelReset saves.
//
// What the loop tells the screens above goes through seams (game/README.md): the top messages
// are IT_Fight_TopMessage requests, the map refresh and the bag-page refresh are the events of
// FightSettleEvents.h, the money texts Event_UI_MoneyChangeEvent.
//
// Fight routines (weapon flights, hit rules, enemy deaths and revives, ...) start through
// StartFightCoroutine on the static stage's routine host, run their first step at once, and are
// listed so that a break, a level change inside a board and shutdown stop them all; a win does
// not. Routines that ended are dropped from the list at every tick, so it holds only live ones.
//
// Decided beyond the design's letter, each for a fault it would have:
// - An enemy death is booked in every state, but settles a win only while Fighting (a death
//   raised during Ready or Over would settle a board twice or one never fought). KillAllEnemy,
//   the developers' shortcut to the same win, follows the same rule.
// - A settlement whose level map cannot be loaded (the loader writes its line) keeps the best
//   time and the map refresh but skips the speed step, the experience and the advance, which
//   all need the map; the money drop then gives nothing.
// - A challenge on a level without a fighting-capacity row is refused: the table writes its one
//   line, and nothing changes (no break, no challenge mode), since the time limit would be
//   undefined.
// - HandleBreakChallengeReset after Destory does nothing: the loop has shut down.
//
// Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/scene/Ref.h"
#include "framework/core/event/EventMethods.h"
#include "framework/core/timer/TimeTick.h"
#include "game/data/map/RunLevelTray.h"
#include "game/data/save/LevelSaveStruct.h"
#include "game/fight/loop/ehookFightProcess.h"

// Declared only: the fight's lower wings call StartFightCoroutine, so this header includes none
// of the board, HUD or machine headers.
class AssailantMgr;
struct Event_Game_EmtDeadEvent;
class FightChargeModelRun;
class MapDesign;
class MHHookFightSystem;
class uiFightChargeModelRun;
class uiFightEnemyZone;

class hookFightSysProcess : public IEventListener {
public:
    // Experience of one won board on the farthest level, before the speed multiplier.
    static constexpr int mLevelExp = 100;
    // Seconds of scaled time; Ready's length, and Over's after a win and after a break.
    static constexpr float kReadyTime = 0.5f;
    static constexpr float kWinOverTime = 1.25f;
    static constexpr float kBreakOverTime = 0.05f;

    static constexpr const char* kChallengeFail = "挑战失败!";
    // Filled with the new section and level.
    static constexpr const char* kChallengeWin = "胜利!进入下一关:{0}-{1}";
    static constexpr const char* kLevelEndEvent = "C_LevelEnd";
    // Filled with the fighting time and the speed text of this run's own step.
    static constexpr const char* kLastTimeLine = "上一次时间:{0},速度:{1}";

    // An empty routine list; both level records on section, level and page -1.
    hookFightSysProcess();
    ~hookFightSysProcess() override;

    // Takes the fight objects from the module, state None, joins the stage's bus, no last time.
    void Init(MHHookFightSystem& handler);
    // Leaves challenge mode and enters Ready.
    void Start();
    // The level the next Ready builds; starts nothing.
    void SetRunLevelInfo(eMapDesignType type, int _section, int _level, int _page);
    // SetRunLevelInfo, and the same section, level and page into the level save; in Ready or
    // Fighting the board is broken off. In Over the pending wait ends in a Ready on the new
    // level; before Start and after Destory nothing more happens.
    void GotoLevelReset(eMapDesignType type, int _section, int _level, int _page);
    // Breaks the board off while Fighting; ignored in every other state.
    void BreakToReset();
    // Abandons the board (Over, 0.05 s) and leaves challenge mode.
    void HandleBreakReset();
    // Abandons the board (Over, 0.05 s) and enters challenge mode with the level's time limit.
    void HandleBreakChallengeReset();
    // The win at once, while Fighting.
    void KillAllEnemy();
    // Books the death on the board in every state; while Fighting, the last true death wins.
    void EmyDeadEvent(Event_Game_EmtDeadEvent& e);
    // Starts the routine on the routine host and lists its handle; an empty handle when there is
    // no host (with a line) or the routine ended in its first step.
    engine::Coroutine StartFightCoroutine(engine::Routine routine);
    void StopCoroutine(const engine::Coroutine& handle);
    void StopAllCoroutine();
    void NeedUpdateWeapons() { mNeedUpdateWeapons = true; }
    // The per-frame tick.
    void Update(TimeTick& tick);
    // Stops every fight routine, state Destory, leaves the bus.
    void Destory();

    ehookFightProcess fightSign() const { return eFightSign; }
    // Seconds of the last won board; -1 before the first win.
    float lastTime() const { return mLastTime; }
    const RunLevelTray& runLevelTray() const { return mRunLevelTray; }
    const RunLevelTray& lastLevelTray() const { return mLastLevelTray; }
    std::int64_t lastMoney() const { return mLastMoney; }
    // Boards won since this loop was made (the run's status line reports it).
    int boardsWon() const { return mBoardsWon; }
    // Seconds of the current Fighting state.
    float runTime() const { return mPlayingTime; }
    bool IsCDMode() const { return _isCDMode; }
    void IsCDMode(bool value) { _isCDMode = value; }
    // Seconds of the challenge's time limit.
    float MaxCDTime() const { return _maxCDTime; }
    void MaxCDTime(float value) { _maxCDTime = value; }
    // The live fight routines, in the order they started.
    const std::vector<engine::Coroutine>& fightCoroutines() const { return mAllCoroutines; }

    void ListEventMethods(EventMethodList& methods) override;

private:
    void FightToReady();
    void FightToFighting();
    void FightToWin();
    void SettleMainGameResult();
    // The farthest-level part of the settlement: speed step, experience, best time, advance.
    void SettleFarthestLevel(CurrentLevelInfo& info, const MapDesign* map);
    // The advance of a won challenge from (section, level) of the run.
    void AdvanceWonChallenge(CurrentLevelInfo& info);
    // What a break and a challenge's start share: state Over, the board's work stopped.
    void AbandonBoard();
    void RefreshBagPages();

    ehookFightProcess eFightSign = ehookFightProcess::None;
    // Copied from the module at Init; empty when the fight root has none.
    engine::Ref<uiFightEnemyZone> mEnemyZone;
    engine::Ref<uiFightChargeModelRun> muiFight;
    engine::Ref<FightChargeModelRun> mFightRun;
    AssailantMgr* mAssMgr = nullptr;  // the module's, which outlives the loop's ticks
    std::vector<engine::Coroutine> mAllCoroutines;
    float mCountTime = 0.0f;
    float mPlayingTime = 0.0f;
    RunLevelTray mRunLevelTray;
    RunLevelTray mLastLevelTray;
    float mLastTime = -1.0f;
    std::int64_t mLastMoney = 0;
    int mBoardsWon = 0;
    bool mNeedUpdateWeapons = false;
    bool _isCDMode = false;
    float _maxCDTime = 0.0f;
    float _OverWaitTime = 0.0f;
};
