#pragma once
// The framework's unscaled frame delta ("solid time"): the real time between two timer-service
// updates, unaffected by the engine's time scale, without a clamp; 0.033 before the first
// update. It is measured on the engine's double clock, so it keeps its precision after days. Also
// two time channels (scale x pause factor) that nothing uses yet.

#include <vector>

struct TimeDleta {
    int mIndex = 0;
    float mTimeScale = 1.0f;
    float mPause = 1.0f;
    float value() const { return mTimeScale * mPause; }
};

class TimerSys {
public:
    TimerSys();

    void SpealInit();
    void Update();
    float delatTime() const { return mDelatTime; }

    void SetTimePause(int index, bool pause);
    void SetTimeScale(int index, float scale);
    float GetTimevalue(int index) const;

private:
    bool ValidIndex(int index) const;

    double mLastTime = 0.0;  // Time::unscaledTimeAsDouble() at the last update
    float mDelatTime = 0.033f;
    std::vector<TimeDleta> mTimedletaList;
};
