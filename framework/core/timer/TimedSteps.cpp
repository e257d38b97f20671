#include "framework/core/timer/TimedSteps.h"

void StepTick::Make(float seconds, bool solidTime, std::function<void()> onFire) {
    mTimeT = std::make_unique<TimeTick>();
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

void TaskTimer::Initialize() {
    TaskBase::Initialize();
    mTick.Make(mTime, false, [this] { End(); });
}

void TaskTimer::Start() {
    TaskBase::Start();
    mTick.Start();
}

void TaskTimer::Destory() {
    TaskBase::Destory();
    mTick.Drop();
}

void ThreadTimer::Initialize() {
    ThreadBase::Initialize();
    mTick.Make(mTime, mSolidTime, [this] { End(); });
}

void ThreadTimer::Start() {
    ThreadBase::Start();
    mTick.Start();
}

void ThreadTimer::Destory() {
    ThreadBase::Destory();
    mTick.Drop();
}
