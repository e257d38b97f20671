#pragma once
// A repeating countdown: a period, a count of firings (-1 = endless), a pause flag and a
// callback that receives the tick. It fires at most once per step and carries the overshoot,
// so a tick that lags fires on every step until it has caught up. Solid ticks count the timer
// service's unscaled delta, the others the engine's scaled frame delta.

#include <functional>
#include <memory>

class TimeTick;

// May stop, reset or destroy the tick it receives.
using TimeCallBack = std::function<void(TimeTick&)>;

class TimeTick {
public:
    // Any count of 0 or less is endless. Leaves the tick paused and the time left untouched.
    void Init(float tickTime, TimeCallBack callback, int count, bool isSolid);
    void Start();
    void Stop();
    void ResetTime();
    void Update();
    void Update(float dlt);
    void Destory();

    float leftTime() const { return mLeftTime; }
    int count() const { return mCount; }
    float tickTime() const { return mTickTime; }
    bool isEnd() const { return mEnd; }
    bool isPause() const { return mIsPause; }
    bool isSolidTime() const { return mIsSolidTime; }

private:
    bool mEnd = false;
    int mCount = 0;
    float mTickTime = 0.0f;
    float mLeftTime = 0.0f;
    // Shared, so a firing keeps the callback alive by a count rather than by a copy of it (a
    // copy of a capturing callback is a heap allocation on every firing).
    std::shared_ptr<const TimeCallBack> mCallBack;
    bool mIsPause = true;
    bool mIsSolidTime = false;
};
