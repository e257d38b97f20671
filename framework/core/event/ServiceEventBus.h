#pragma once
// The event-bus service: the global bus for the whole run, with its interface answering the
// ITS_Event_ records from the service's construction on, and a new bus for every normal stage.

#include <memory>

#include "framework/core/event/EventBus.h"
#include "framework/core/event/SIEventBus.h"
#include "framework/core/service/ServiceBase.h"

class ServiceEventBus final : public ServiceBase {
public:
    ServiceEventBus();

    EventBus& globalBus() const { return *mEventBus; }

    std::shared_ptr<SIEventBusInterface> CreateSIEventBus(IServiceStage& stage);
    void CreateStageRes(IServiceStage& stage) override;
    void CreateStaticStageRes(IServiceStage& stage) override;

private:
    std::shared_ptr<EventBus> mEventBus;
    std::shared_ptr<SIEventBusStaticInterface> mStaticInterface;
};
