#pragma once
// The service interfaces of the event buses: SIEventBusInterface serves one normal stage's bus
// (the IT_Event_ records), SIEventBusStaticInterface the global bus (the ITS_Event_ records).
// Each remembers the objects registered through it and removes them when destroyed; an object
// destroyed first leaves that list by itself (EventMethods.h).

#include <memory>
#include <vector>

#include "framework/core/event/EventBus.h"
#include "framework/core/event/EventRequests.h"
#include "framework/core/service/ServiceInterfaceBase.h"

class SIEventBus : public ServiceInterfaceBase {
public:
    SIEventBus(std::shared_ptr<EventBus> bus, IServiceStage* stage);

    void Init(std::shared_ptr<EventBus> bus) { mEventBus = std::move(bus); }
    EventBus& bus() const { return *mEventBus; }

    void Destory() override;

protected:
    void Regist(IEventListener* obj);
    void UnRegist(IEventListener* obj);

    std::shared_ptr<EventBus> mEventBus;

private:
    class Registered;
    std::shared_ptr<Registered> mObjectList;
};

// The five handlers of one record prefix, forwarding to the bus.
template <typename RegistRecord, typename UnRegistRecord, typename Event, typename Params,
          typename Single>
class SIEventBusHandlers : public SIEventBus {
public:
    using SIEventBus::SIEventBus;

    void RegistListenerEvent(RegistRecord& r) { Regist(r.mObj); }
    void UnRegistListenerEvent(UnRegistRecord& r) { UnRegist(r.mObj); }
    void BroadCastEvent(Event& r) { mEventBus->BroadCastEvent(r.mEvent); }
    void BroadCastEventSingle(Single& r) { mEventBus->BroadCastEvent(r.mTarget, r.mEvent); }
    void BroadCastEventParams(Params& r) { mEventBus->BroadCastEventParams(r.mKey, r.mEvents); }

    void ListInterfaceMethods(InterfaceMethodList& methods) override {
        SIEventBus::ListInterfaceMethods(methods);
        methods.Add<&SIEventBusHandlers::RegistListenerEvent>();
        methods.Add<&SIEventBusHandlers::UnRegistListenerEvent>();
        methods.Add<&SIEventBusHandlers::BroadCastEvent>();
        methods.Add<&SIEventBusHandlers::BroadCastEventParams>();
        methods.Add<&SIEventBusHandlers::BroadCastEventSingle>();
    }
};

class SIEventBusInterface final
    : public SIEventBusHandlers<IT_Event_RegistListener, IT_Event_UnRegistListener,
                                IT_Event_BroadCastEvent, IT_Event_BroadCastParams,
                                IT_Event_BroadCastEventSingle> {
public:
    using SIEventBusHandlers::SIEventBusHandlers;
};

class SIEventBusStaticInterface final
    : public SIEventBusHandlers<ITS_Event_RegistListener, ITS_Event_UnRegistListener,
                                ITS_Event_BroadCastEvent, ITS_Event_BroadCastParams,
                                ITS_Event_BroadCastEventSingle> {
public:
    using SIEventBusHandlers::SIEventBusHandlers;
};
