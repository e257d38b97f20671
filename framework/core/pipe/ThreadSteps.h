#pragma once
// The ready-made steps of the step pipes (ThreadNetPipe.h); the timed one is in
// timer/TimedSteps.h.
//   ThreadEmpty         ends as soon as it starts (one frame in its lane)
//   ThreadSingleMethod  calls its method when started, ends at its first update (two frames)
//   ThreadExtendMethod  calls its start method, then ends at the first update at which its
//                       update function returns true (at once without one)
//   ThreadSyncLock      a barrier: Start spreads it to the same column of every lane that has
//                       no other step there; it ends when the last of those lanes arrives

#include <functional>
#include <vector>

#include "framework/core/pipe/ThreadNetPipe.h"

using ThreadExtendMethodStart = std::function<void()>;
using ThreadExtendMethodUpdate = std::function<bool()>;

class ThreadEmpty final : public ThreadBase {
public:
    void Start() override;
};

class ThreadSingleMethod final : public ThreadBase {
public:
    explicit ThreadSingleMethod(ThreadExtendMethodStart start = {}) : mStart(std::move(start)) {}
    void Start() override;
    void Update() override { End(); }

private:
    ThreadExtendMethodStart mStart;
};

class ThreadExtendMethod final : public ThreadBase {
public:
    ThreadExtendMethod(ThreadExtendMethodStart start, ThreadExtendMethodUpdate update)
        : mStart(std::move(start)), mUpdate(std::move(update)) {}
    void Start() override;
    void Update() override;

private:
    ThreadExtendMethodStart mStart;
    ThreadExtendMethodUpdate mUpdate;
};

class ThreadSyncLock final : public ThreadBase {
public:
    // A lane that must arrive before the barrier opens.
    void AddThreadIndex(int y);
    // The arrival of the position's lane; the last arrival ends the barrier.
    void StartFill(PHElementContainer& element) override;

    bool isInit() const { return misInit; }
    void MarkInit() { misInit = true; }
    const std::vector<int>& waitingLanes() const { return mThreadIndex; }

private:
    bool misInit = false;
    std::vector<int> mThreadIndex;
};
