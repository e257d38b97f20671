/*
 * Holds one single-firing tick; starting, stepping or dropping does nothing before Make.
 */
#include "framework/core/timer/TimedSteps.h"

void StepTick::Make(float seconds, bool solidTime, std::function<void()> onFire) {
    mTimeT = std::make_unique<TimeTick>();
    // A count of 1 ends the tick as it fires.
    mTimeT->Init(
        seconds, [onFire = std::move(onFire)](TimeTick&) { onFire(); }, 1, solidTime);
}

void StepTick::Start() {
    if (mTimeT) mTimeT->Start();
}

void StepTick::Step() {
    if (mTimeT) mTimeT->Update();
}

void StepTick::Drop() {
    if (!mTimeT) return;
    mTimeT->Destory();
    mTimeT.reset();
}
