#pragma once
// The timer service: the solid clock, the global timer set (whole run) and one timer set per
// normal stage, in creation order. Each frame it runs before every other service: solid clock,
// global set, then each stage set. A stage's set is dropped when the stage broadcasts
// Event_Stage_Destory on its bus, which the service listens to.

#include <memory>
#include <vector>

#include "framework/core/event/EventMethods.h"
#include "framework/core/event/FrameworkEvents.h"
#include "framework/core/service/ServiceBase.h"
#include "framework/core/timer/TimerSys.h"
#include "framework/core/timer/TimerTickSys.h"

class ServiceTimeSys final : public ServiceBase, public IEventListener {
public:
    // Registers the service on the global bus, which must exist already.
    ServiceTimeSys();

    void SpealInit();
    void Update() override;
    void FiexUpdate();
    void CreateStageRes(IServiceStage& stage) override;
    void CreateStaticStageRes(IServiceStage& stage) override;
    std::shared_ptr<SITimerInterface> CreateSIEventBus(IServiceStage& stage);

    void EndEvent(Event_Stage_Destory& e);
    // Listens on the current stage's bus, to hear that stage's destruction.
    void Fiex_RegistServerInterface();

    void ListEventMethods(EventMethodList& methods) override {
        methods.Add<&ServiceTimeSys::EndEvent>();
    }

    TimerTickSys& globalSet() const { return *mTimerStaticInterface; }
    std::size_t stageSetCount() const { return mTimerList.size(); }

private:
    TimerSys& mTimerSys;
    std::vector<std::shared_ptr<SITimerInterface>> mTimerList;
    std::shared_ptr<SITimerStaticInterface> mTimerStaticInterface;
};
