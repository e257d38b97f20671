#pragma once
// A timer set: the ticks stepped once per frame, in insertion order, and those stepped once per
// fixed step. SITimerInterface is the set of one normal stage (the IT_Timer_ records) and dies
// with it; SITimerStaticInterface is the global set (the ITS_Timer_ records).

#include <memory>
#include <vector>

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

    void Update();
    void FiexUpdate();
    // Ends every tick without a further firing, then unregisters.
    void Destory() override;

    std::size_t tickCount() const { return mTimeTickList.size(); }

private:
    using TickList = std::vector<std::shared_ptr<TimeTick>>;
    static void StepAll(TickList& ticks);
    static void EndAll(TickList& ticks);

    // Shared: a callback may destroy the set while its tick is being stepped.
    TickList mTimeTickList;
    TickList mFiexTimeTickList;
};

class SITimerInterface final : public TimerTickSys {
public:
    using TimerTickSys::TimerTickSys;

    void IAddTimer(IT_Timer_AddTimer& r) {
        AddTimerTick(r.mTickTime, r.mCallBack, r.mCount, r.misSolidTime);
    }
    void IAddFiexFrame(IT_Timer_AddFiexFrame& r) { AddFiexFrameTick(r.mCallBack); }

    void ListInterfaceMethods(InterfaceMethodList& methods) override {
        TimerTickSys::ListInterfaceMethods(methods);
        methods.Add<&SITimerInterface::IAddTimer>();
        methods.Add<&SITimerInterface::IAddFiexFrame>();
    }
};

class SITimerStaticInterface final : public TimerTickSys {
public:
    using TimerTickSys::TimerTickSys;

    void IAddTimer(ITS_Timer_AddTimer& r) {
        AddTimerTick(r.mTickTime, r.mCallBack, r.mCount, r.misSolidTime);
    }

    void ListInterfaceMethods(InterfaceMethodList& methods) override {
        TimerTickSys::ListInterfaceMethods(methods);
        methods.Add<&SITimerStaticInterface::IAddTimer>();
    }
};
