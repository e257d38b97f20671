#pragma once
// The long-lived services: the event-bus and timer services (always there, built first) and the
// services the game adds, kept sorted by priority. Each frame the timer service runs first,
// then the added services in priority order.

#include <memory>
#include <vector>

#include "framework/core/event/ServiceEventBus.h"
#include "framework/core/service/ServiceBase.h"
#include "framework/core/stage/StageServices.h"
#include "framework/core/timer/ServiceTimeSys.h"

class ServiceManager final : public IStageServices {
public:
    ServiceManager() = default;
    ServiceManager(const ServiceManager&) = delete;
    ServiceManager& operator=(const ServiceManager&) = delete;

    // Builds the event-bus service, then the timer service (which listens on the global bus).
    void Init();
    void SpealInit();
    void AddService(eServiceTable service);
    static int SortServiceByPriority(const ServiceBase& a, const ServiceBase& b);
    void StartAllService();
    void FillServiceInterfaceToStatge(StageBase& stage) override;
    void FillServiceInterfaceToStaticStatge(StageBase& stage) override;
    void Update();
    void FiexUpdate();

    ServiceTimeSys& timerService() const { return *mTimerSys; }
    ServiceEventBus& eventService() const { return *mServiceEvent; }
    const std::vector<std::unique_ptr<ServiceBase>>& services() const { return mServiceList; }

private:
    // The event-bus service outlives the timer service, which is one of its listeners.
    std::unique_ptr<ServiceEventBus> mServiceEvent;
    std::unique_ptr<ServiceTimeSys> mTimerSys;
    std::vector<std::unique_ptr<ServiceBase>> mServiceList;
};
