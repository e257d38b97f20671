/*
 * Pairs each registration on the bus with an entry in the interface's own list, so that Destory
 * can undo whatever is still registered through it.
 */
#include "framework/core/event/SIEventBus.h"

#include <algorithm>
#include <utility>

// The objects registered through one interface, each once per registration.
class SIEventBus::Registered final : public ListenerRoster {
public:
    void Add(IEventListener& listener) {
        mList.push_back(&listener);
        Join(listener);
    }
    void Remove(const IEventListener* listener) {
        if (const auto found = std::find(mList.begin(), mList.end(), listener);
            found != mList.end()) {
            // One entry per call, as on the bus: an object registered twice needs two removals.
            mList.erase(found);
        }
    }
    // The object is going away, so all its entries go at once.
    void DeleteAll(const IEventListener* listener) override { std::erase(mList, listener); }
    std::vector<IEventListener*> TakeAll() { return std::exchange(mList, {}); }

private:
    std::vector<IEventListener*> mList;
};

SIEventBus::SIEventBus(std::shared_ptr<EventBus> bus, IServiceStage* stage)
    : ServiceInterfaceBase(stage),
      mEventBus(std::move(bus)),
      mObjectList(std::make_shared<Registered>()) {}

void SIEventBus::Regist(IEventListener* obj) {
    if (!obj) return;
    mObjectList->Add(*obj);
    mEventBus->RegistListenerEvent(obj);
}

void SIEventBus::UnRegist(IEventListener* obj) {
    mObjectList->Remove(obj);
    mEventBus->DeleteListenerEvent(obj);
}

void SIEventBus::Destory() {
    // The list is detached first, and an object in it twice is removed from the bus twice.
    for (IEventListener* obj : mObjectList->TakeAll()) mEventBus->DeleteListenerEvent(obj);
    ServiceInterfaceBase::Destory();
}
