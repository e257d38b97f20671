#include "framework/core/event/EventSingle.h"

#include <algorithm>

#include "framework/core/event/EventRequests.h"
#include "framework/core/request/Interface.h"

void EventSingle::AddEventListener(IEventListener* obj) {
    if (std::find(mListenerList.begin(), mListenerList.end(), obj) == mListenerList.end())
        mListenerList.push_back(obj);
}

void EventSingle::RemoveEventListener(IEventListener* obj) {
    if (auto found = std::find(mListenerList.begin(), mListenerList.end(), obj);
        found != mListenerList.end()) {
        mListenerList.erase(found);
    }
}

void EventSingle::BroadCastEvent(engine::ObjectView event) {
    if (mListenerList.empty()) return;
    ITS_Event_BroadCastEventSingle request;
    request.mEvent = event;
    // By position, re-reading the length: a listener may add or remove listeners.
    for (std::size_t i = 0; i < mListenerList.size(); ++i) {
        request.mTarget = mListenerList[i];
        Interface::Call(request);
    }
}

Entity::Entity() : mEventSingle(std::make_unique<EventSingle>()) {
    mEventSingle->AddEventListener(this);
}

void Entity::Destory() {
    if (mEventSingle) mEventSingle->Destory();
    mEventSingle.reset();
}
