#include "framework/core/event/ServiceEventBus.h"

#include "framework/core/stage/StageBase.h"

ServiceEventBus::ServiceEventBus()
    : ServiceBase(eServiceTable::EventBus),
      mEventBus(std::make_shared<EventBus>()),
      mStaticInterface(std::make_shared<SIEventBusStaticInterface>(mEventBus, nullptr)) {
    mStaticInterface->Initialize();
}

std::shared_ptr<SIEventBusInterface> ServiceEventBus::CreateSIEventBus(StageBase& stage) {
    return std::make_shared<SIEventBusInterface>(std::make_shared<EventBus>(), &stage);
}

void ServiceEventBus::CreateStageRes(StageBase& stage) {
    stage.AddServiceRes(CreateSIEventBus(stage));
}

void ServiceEventBus::CreateStaticStageRes(StageBase& stage) {
    stage.AddServiceRes(mStaticInterface);
}
