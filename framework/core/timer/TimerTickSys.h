#pragma once
// A timer set: the ticks stepped once per frame, in insertion order, and those stepped once per
// fixed step. SITimerInterface is the set of one normal stage (the IT_Timer_ records) and dies
// with it; SITimerStaticInterface is the global set (the ITS_Timer_ records).

#include <memory>
#include <vector>

#include "framework/core/pipe/ThreadNetPipe.h"
#include "framework/core/service/ServiceInterfaceBase.h"
#include "framework/core/timer/TimeTick.h"
#include "framework/core/timer/TimerRequests.h"

class TimerTickSys : public ServiceInterfaceBase {
public:
    using ServiceInterfaceBase::ServiceInterfaceBase;

    // A running tick whose first firing comes after tickTime.
    void AddTimerTick(float tickTime, TimeCallBack callback, int count, bool isSolid);
    void AddFrameTick(TimeCallBack callback);
    void AddFiexFrameTick(TimeCallBack callback);
    // A new, empty, unstarted pipe run by this set; the caller fills and starts it.
    std::shared_ptr<ThreadNetPipe> GetThreadPipe();

    void Update();
    void FiexUpdate();
    // Ends every tick without a further firing and destroys every pipe, then unregisters.
    void Destory() override;

    std::size_t tickCount() const { return mTimeTickList.size(); }
    std::size_t pipeCount() const { return mThreadList.size(); }

private:
    using TickList = std::vector<std::shared_ptr<TimeTick>>;
    static void StepAll(TickList& ticks);
    static void EndAll(TickList& ticks);
    void StepPipes();

    // Shared: a callback may destroy the set while its tick is being stepped.
    TickList mTimeTickList;
    TickList mFiexTimeTickList;
    std::vector<std::shared_ptr<ThreadNetPipe>> mThreadList;
};

class SITimerInterface final : public TimerTickSys {
public:
    using TimerTickSys::TimerTickSys;

    void IAddTimer(IT_Timer_AddTimer& r) {
        AddTimerTick(r.mTickTime, r.mCallBack, r.mCount, r.misSolidTime);
    }
    void IAddFiexFrame(IT_Timer_AddFiexFrame& r) { AddFiexFrameTick(r.mCallBack); }
    void IGetThread(IT_Timer_AddThreadPipe& r) { r.rThreadPipe = GetThreadPipe(); }

    void ListInterfaceMethods(InterfaceMethodList& methods) override {
        TimerTickSys::ListInterfaceMethods(methods);
        methods.Add<&SITimerInterface::IAddTimer>();
        methods.Add<&SITimerInterface::IAddFiexFrame>();
        methods.Add<&SITimerInterface::IGetThread>();
    }
};

class SITimerStaticInterface final : public TimerTickSys {
public:
    using TimerTickSys::TimerTickSys;

    void IAddTimer(ITS_Timer_AddTimer& r) {
        AddTimerTick(r.mTickTime, r.mCallBack, r.mCount, r.misSolidTime);
    }
    void IGetThread(ITS_Timer_AddThreadPipe& r) { r.rThreadPipe = GetThreadPipe(); }

    void ListInterfaceMethods(InterfaceMethodList& methods) override {
        TimerTickSys::ListInterfaceMethods(methods);
        methods.Add<&SITimerStaticInterface::IAddTimer>();
        methods.Add<&SITimerStaticInterface::IGetThread>();
    }
};
