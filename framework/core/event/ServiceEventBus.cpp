/*
 * Creates the global bus with its interface once, and hands each normal stage an interface around
 * a fresh bus.
 */
#include "framework/core/event/ServiceEventBus.h"

// The bus is declared before the interface and so is built first, ready to be passed on.
ServiceEventBus::ServiceEventBus()
    : ServiceBase(eServiceTable::EventBus),
      mEventBus(std::make_shared<EventBus>()),
      mStaticInterface(std::make_shared<SIEventBusStaticInterface>(mEventBus, nullptr)) {
    mStaticInterface->Initialize();
}

std::shared_ptr<SIEventBusInterface> ServiceEventBus::CreateSIEventBus(IServiceStage& stage) {
    return std::make_shared<SIEventBusInterface>(std::make_shared<EventBus>(), &stage);
}

void ServiceEventBus::CreateStageRes(IServiceStage& stage) {
    stage.AddServiceRes(CreateSIEventBus(stage));
}

void ServiceEventBus::CreateStaticStageRes(IServiceStage& stage) {
    stage.AddServiceRes(mStaticInterface);
}
