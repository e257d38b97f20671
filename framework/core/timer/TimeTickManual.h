#pragma once
// A repeating timer counted on TimeMgr's raw delta (the one measured by UpdateTime), stepped by
// its owner once per frame. Unlike the timer service's TimeTick it drops the overshoot: after
// each firing it waits its whole period again.

#include <functional>

class TimeTickManual {
public:
    // Paused until Start().
    TimeTickManual(float tickTime, std::function<void()> action);

    // Unpaused, with the whole period to wait.
    void Start();
    void Stop() { mIsPause = true; }
    void Release() { mIsPause = true; }
    // One step: the period runs down by the raw delta; at 0 or less it restarts and the action
    // runs (when set).
    void Update();

    float mTickTime = 0.0f;
    float mLeftTime = 0.0f;
    std::function<void()> mCallBack;
    bool mIsPause = true;
};
