/*
 * Measures unscaled time between updates and guards two scale channels; SpealInit() must run
 * first, or the first delta counts from clock zero.
 */
#include "framework/core/timer/TimerSys.h"

#include "engine/core/Time.h"
#include "framework/core/ex/Ex.h"

TimerSys::TimerSys() : mTimedletaList{TimeDleta{0}, TimeDleta{1}} {}

void TimerSys::SpealInit() {
    mLastTime = engine::Time::unscaledTimeAsDouble();
    mDelatTime = 0.033f;
}

void TimerSys::Update() {
    const double now = engine::Time::unscaledTimeAsDouble();
    // Subtracted in double, then narrowed, so small deltas survive large clock values.
    mDelatTime = static_cast<float>(now - mLastTime);
    mLastTime = now;
}

bool TimerSys::ValidIndex(int index) const {
    if (index >= 0 && index < static_cast<int>(mTimedletaList.size())) return true;
    Ex::logError("Error! Timer Index is Error!");
    return false;
}

void TimerSys::SetTimePause(int index, bool pause) {
    // Stored as a factor: with scale 2, pausing reads 2 * 0 = 0 and resuming reads 2 again.
    if (ValidIndex(index))
        mTimedletaList[static_cast<std::size_t>(index)].mPause = pause ? 0.0f : 1.0f;
}

void TimerSys::SetTimeScale(int index, float scale) {
    if (ValidIndex(index)) mTimedletaList[static_cast<std::size_t>(index)].mTimeScale = scale;
}

float TimerSys::GetTimevalue(int index) const {
    return ValidIndex(index) ? mTimedletaList[static_cast<std::size_t>(index)].value() : 0.0f;
}
