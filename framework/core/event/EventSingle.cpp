/*
 * Keeps a list of listeners and sends each one a broadcast as a single-target request to the
 * global bus, which picks the listener's method. The list is a shared roster, so it can outlive
 * its owner during a walk.
 */
#include "framework/core/event/EventSingle.h"

#include <algorithm>

#include "framework/core/event/EventRequests.h"
#include "framework/core/request/Interface.h"

class EventSingle::Listeners final : public ListenerRoster {
public:
    void Add(IEventListener& listener) {
        if (std::find(mList.begin(), mList.end(), &listener) != mList.end()) return;
        mList.push_back(&listener);
        Join(listener);
    }
    void Remove(const IEventListener* listener) {
        if (const auto found = std::find(mList.begin(), mList.end(), listener);
            found != mList.end()) {
            EraseAt(found - mList.begin());
        }
    }
    void DeleteAll(const IEventListener* listener) override { Remove(listener); }
    // Erasing from the back shifts no other entry, and each erase informs the walks. With three
    // entries and a walk at 1, the position ends at -1, the loop's increment makes it 0, and the
    // walk stops at the empty list.
    void Clear() {
        while (!mList.empty()) EraseAt(static_cast<std::ptrdiff_t>(mList.size()) - 1);
    }

    void Broadcast(engine::ObjectView event) {
        ITS_Event_BroadCastEventSingle request;
        request.mEvent = event;
        // Shared for the walk: a listener may destroy the list's owner.
        const std::shared_ptr<ListenerRoster> keep = shared_from_this();
        // Declared after keep, so it is destroyed first and can still reach the roster to withdraw
        // its position.
        Walk walk(*this);
        for (; walk.position < static_cast<std::ptrdiff_t>(mList.size()); ++walk.position) {
            request.mTarget = mList[static_cast<std::size_t>(walk.position)];
            Interface::Call(request);
        }
    }

    const std::vector<IEventListener*>& list() const { return mList; }

private:
    void EraseAt(std::ptrdiff_t index) {
        mList.erase(mList.begin() + index);
        Erased(index);
    }

    std::vector<IEventListener*> mList;
};

// Created as a shared object because Join and Broadcast depend on shared ownership of the roster.
EventSingle::EventSingle() : mListenerList(std::make_shared<Listeners>()) {}

void EventSingle::AddEventListener(IEventListener* obj) {
    if (obj) mListenerList->Add(*obj);
}

void EventSingle::RemoveEventListener(IEventListener* obj) {
    mListenerList->Remove(obj);
}

void EventSingle::BroadCastEvent(engine::ObjectView event) {
    mListenerList->Broadcast(event);
}

void EventSingle::Destory() {
    mListenerList->Clear();
}

const std::vector<IEventListener*>& EventSingle::listeners() const {
    return mListenerList->list();
}

Entity::Entity() : mEventSingle(std::make_unique<EventSingle>()) {
    mEventSingle->AddEventListener(this);
}

void Entity::Destory() {
    // Emptied before release: a broadcast in progress holds the list itself and would otherwise go
    // on serving it. A second call finds no list and does nothing.
    if (mEventSingle) mEventSingle->Destory();
    mEventSingle.reset();
}
