#pragma once
// A direct listener list: each listener (once, by identity) receives a broadcast through its
// listener method for the event's class, by way of the global bus's target form. The task and
// step pipes tell their listeners that they finished this way.
//
// Entity is an object that carries such a list with itself as its first listener.

#include <memory>
#include <vector>

#include "engine/reflect/ObjectView.h"
#include "framework/core/event/EventMethods.h"

class EventSingle {
public:
    void AddEventListener(IEventListener* obj);
    void RemoveEventListener(IEventListener* obj);
    void BroadCastEvent(engine::ObjectView event);
    template <typename E>
    void BroadCastEvent(E& event) {
        BroadCastEvent(engine::ObjectView::Of(event));
    }
    void Destory() { mListenerList.clear(); }

    const std::vector<IEventListener*>& listeners() const { return mListenerList; }

private:
    std::vector<IEventListener*> mListenerList;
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
