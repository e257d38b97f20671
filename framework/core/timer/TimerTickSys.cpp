#include "framework/core/timer/TimerTickSys.h"

void TimerTickSys::AddTimerTick(float tickTime, TimeCallBack callback, int count, bool isSolid) {
    auto tick = std::make_shared<TimeTick>();
    tick->Init(tickTime, std::move(callback), count, isSolid);
    tick->Start();
    mTimeTickList.push_back(std::move(tick));
}

void TimerTickSys::AddFrameTick(TimeCallBack callback) {
    auto tick = std::make_shared<TimeTick>();
    tick->Init(0.0f, std::move(callback), -1, false);
    tick->Start();
    mTimeTickList.push_back(std::move(tick));
}

void TimerTickSys::AddFiexFrameTick(TimeCallBack callback) {
    auto tick = std::make_shared<TimeTick>();
    tick->Init(0.0f, std::move(callback), -1, false);
    tick->Start();
    mFiexTimeTickList.push_back(std::move(tick));
}

std::shared_ptr<ThreadNetPipe> TimerTickSys::GetThreadPipe() {
    auto pipe = std::make_shared<ThreadNetPipe>();
    mThreadList.push_back(pipe);
    return pipe;
}

void TimerTickSys::StepAll(TickList& ticks) {
    // By index, re-reading the length: ticks added by a callback are stepped in this pass.
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        const std::shared_ptr<TimeTick> tick = ticks[i];
        tick->Update();
        if (!tick->isEnd()) continue;
        tick->Destory();
        // A callback may have emptied the list (the set was destroyed): find the tick again.
        if (i < ticks.size() && ticks[i] == tick) {
            ticks.erase(ticks.begin() + static_cast<std::ptrdiff_t>(i));
            --i;
        }
    }
}

void TimerTickSys::EndAll(TickList& ticks) {
    for (const std::shared_ptr<TimeTick>& tick : ticks) tick->Destory();
    ticks.clear();
}

void TimerTickSys::StepPipes() {
    // By index, re-reading the length: a step may add a pipe, or destroy the set.
    for (std::size_t i = 0; i < mThreadList.size(); ++i) {
        const std::shared_ptr<ThreadNetPipe> pipe = mThreadList[i];
        pipe->Update();
        if (pipe->state() != eGeneralPhase::Dead) continue;
        pipe->Destory();
        if (i < mThreadList.size() && mThreadList[i] == pipe) {
            mThreadList.erase(mThreadList.begin() + static_cast<std::ptrdiff_t>(i));
            --i;
        }
    }
}

void TimerTickSys::Update() {
    StepAll(mTimeTickList);
    StepPipes();
}

void TimerTickSys::FiexUpdate() {
    StepAll(mFiexTimeTickList);
}

void TimerTickSys::Destory() {
    EndAll(mTimeTickList);
    EndAll(mFiexTimeTickList);
    // Moved out first: a pipe's destruction must not find itself still listed.
    const std::vector<std::shared_ptr<ThreadNetPipe>> pipes = std::move(mThreadList);
    mThreadList.clear();
    for (const std::shared_ptr<ThreadNetPipe>& pipe : pipes) pipe->Destory();
    ServiceInterfaceBase::Destory();
}
