#pragma once
// The framework's second time source, apart from the timer service: the delta that tweens,
// curve motions and effect trays advance with. deltaTime() is the engine's scaled frame delta
// times a global tween scale times a pause factor, so all of them can be slowed or frozen
// together without touching the engine's time scale.
//
// The manager also keeps one-shot timers counted on deltaTime(), a raw delta it measures itself
// on the engine's scaled clock (solidTime, the numbered deltas and TimeTickManual count on it),
// and a list of registered ticks that it holds but never steps. The one-shot timers and the raw
// delta move only when the owner calls UpdateTime() (or Update()) each frame. The raw delta is
// taken from the engine's double clock, so it keeps its precision after days of play.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/core/timer/TimeTick.h"

// One pending one-shot timer.
struct TimeCountStruct {
    std::int64_t id = 0;
    float leftTime = 0.0f;  // seconds of TimeMgr::deltaTime() still to wait
    std::function<void()> mAction;
};

class TimeMgr {
public:
    // The one manager, created on first use and kept for the whole run.
    static TimeMgr& instance();
    // Replaces the manager by a fresh one, as at the start of a run (a restart, or a test).
    static void Reset();

    TimeMgr() = default;
    TimeMgr(const TimeMgr&) = delete;
    TimeMgr& operator=(const TimeMgr&) = delete;

    // The engine's scaled frame delta × the tween scale × the pause factor.
    static float deltaTime();
    // The engine's unscaled frame delta: neither scale nor pause applies.
    static float unscaleddeltaTime();
    // The engine's fixed-step length × the pause factor.
    static float fiexeddeltaTime();
    static void SetDeltaTimeScale(float scale);
    static void SetDeltaTimeScale_1(float scale);
    static void SetDeltaTimeScale_2(float scale);
    static void SetDeltaTimeScale_3(float scale);
    // The raw delta of the last UpdateTime() times the numbered scale.
    static float deltaTime_1();
    static float deltaTime_2();
    static float deltaTime_3();

    // The raw delta of the last UpdateTime().
    float solidTime() const { return mOrgDelatTime; }
    // Starts measuring: the raw delta reads 0.1 until the first UpdateTime().
    void initTime();
    // Measures the raw delta on the engine's scaled clock, then Update().
    void UpdateTime();
    // Counts the one-shot timers down by deltaTime(), in insertion order; an action runs once,
    // when its timer reaches 0 or less. A timer added by an action is counted in the same pass.
    // Nothing while paused.
    void Update();

    // A timer running `action` once after `tick` seconds of deltaTime(); returns its id (0, 1,
    // 2, ... in order of creation). An empty action is refused with an error line: nothing is
    // added and -1 is returned. Timers cannot be cancelled.
    std::int64_t AddTimer(float tick, std::function<void()> action);

    void AddTimeTick(std::shared_ptr<TimeTick> tick);
    // Removes the first occurrence of the tick.
    void DeleteTimeTick(const std::shared_ptr<TimeTick>& tick);

    // Pausing freezes the one-shot timers and makes deltaTime() and fiexeddeltaTime() read 0.
    void SetPause(bool pause);

    float mOrgDelatTime = 0.0f;
    double mLastTime = 0.0;  // Time::timeAsDouble() at the last UpdateTime()
    float mTimeScale = 1.0f;
    float mTimeScale1 = 1.0f;
    float mTimeScale2 = 1.0f;
    float mTimeScale3 = 1.0f;
    float mPauseScale = 1.0f;
    std::vector<TimeCountStruct> mTimeList;
    std::vector<std::shared_ptr<TimeTick>> mTimeTickList;
    std::int64_t ID = 0;
    bool misPause = false;

private:
    static std::unique_ptr<TimeMgr>& Slot();
};
