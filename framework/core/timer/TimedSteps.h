#pragma once
// The timed steps of the task pipes and the step pipes (pipe/): each owns a one-shot TimeTick
// that its owner's updates step, and ends when the tick fires. The tick is made paused by
// Initialize, started by Start and dropped by Destory, so the time counts from the first update
// after the start.
//   TaskTimer(seconds)               scaled time (the engine's frame delta)
//   ThreadTimer(seconds, solidTime)  scaled time, or the timer service's unscaled delta

#include <memory>

#include "framework/core/pipe/TaskPipe.h"
#include "framework/core/pipe/ThreadNetPipe.h"
#include "framework/core/timer/TimeTick.h"

// The tick both timed steps share; `onFire` ends the step.
class StepTick {
public:
    void Make(float seconds, bool solidTime, std::function<void()> onFire);
    void Start();
    void Step();
    void Drop();

private:
    std::unique_ptr<TimeTick> mTimeT;
};

// A step of `Base` (TaskBase or ThreadBase) that ends when its tick fires.
template <typename Base>
class TimedStep : public Base {
public:
    void Initialize() override {
        Base::Initialize();
        mTick.Make(mTime, mSolidTime, [this] { this->End(); });
    }
    void Start() override {
        Base::Start();
        mTick.Start();
    }
    void Update() override { mTick.Step(); }
    void Destory() override {
        Base::Destory();
        mTick.Drop();
    }

protected:
    TimedStep(float time, bool solidTime) : mTime(time), mSolidTime(solidTime) {}

private:
    float mTime;
    bool mSolidTime;
    StepTick mTick;
};

class TaskTimer final : public TimedStep<TaskBase> {
public:
    // Seconds of scaled time; usually a short pause such as 1.
    explicit TaskTimer(float time) : TimedStep(time, false) {}
};

class ThreadTimer final : public TimedStep<ThreadBase> {
public:
    // Seconds of scaled time, or of unscaled time when solidTime; usually 0.5.
    ThreadTimer(float time, bool solidTime) : TimedStep(time, solidTime) {}
};
