#pragma once
// A direct listener list: each listener (once, by identity) receives a broadcast through its
// listener method for the event's class, by way of the global bus's target form. The task and
// step pipes tell their listeners that they finished this way. A listener destroyed while on the
// list leaves it (EventMethods.h), during a broadcast too.
//
// Entity is an object that carries such a list with itself as its first listener.

#include <memory>
#include <vector>

#include "engine/reflect/ObjectView.h"
#include "framework/core/event/EventMethods.h"

class EventSingle {
public:
    EventSingle();

    void AddEventListener(IEventListener* obj);
    void RemoveEventListener(IEventListener* obj);
    void BroadCastEvent(engine::ObjectView event);
    template <typename E>
    void BroadCastEvent(E& event) {
        BroadCastEvent(engine::ObjectView::Of(event));
    }
    void Destory();

    const std::vector<IEventListener*>& listeners() const;

private:
    class Listeners;
    std::shared_ptr<Listeners> mListenerList;
};

class Entity : public IEventListener {
public:
    Entity();
    ~Entity() override = default;

    void AddEventListener(IEventListener* obj) { mEventSingle->AddEventListener(obj); }
    void RemoveEventListener(IEventListener* obj) { mEventSingle->RemoveEventListener(obj); }
    template <typename E>
    void BroadCastEvent(E& event) {
        mEventSingle->BroadCastEvent(event);
    }
    virtual void CreateEnd() {}
    virtual void Destory();

protected:
    int mID = 0;
    std::unique_ptr<EventSingle> mEventSingle;
};
