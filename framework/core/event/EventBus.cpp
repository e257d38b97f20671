/*
 * Delivers events to listener objects through one table per event type, sorted by ascending
 * priority. The first time a listener class is seen, CreateEventClassType asks it for its event
 * methods and keeps the answer for all its instances; registering then adds one entry per method
 * to the matching tables. A broadcast finds the table by the event type's short name and calls its
 * entries in order, while handlers are free to register and delete. Listeners remember their
 * tables weakly, so either side may be destroyed first.
 */
#include "framework/core/event/EventBus.h"

#include <algorithm>

#include "framework/core/ex/Ex.h"
#include "framework/core/reflect/ToolCoreReflect.h"

IEventListener::~IEventListener() {
    for (const std::weak_ptr<ListenerRoster>& joined : mJoinedRosters) {
        // Removes the entries that hold a raw pointer to this object, so that no later broadcast
        // calls it. Only addresses are compared, as the derived part is already destroyed. A table
        // that is gone is skipped.
        if (const std::shared_ptr<ListenerRoster> roster = joined.lock()) roster->DeleteAll(this);
    }
}

void ListenerRoster::Join(IEventListener& listener) {
    std::vector<std::weak_ptr<ListenerRoster>>& joined = listener.mJoinedRosters;
    // Dropping expired tables here keeps the list from growing when a long-lived listener
    // registers again after Clear.
    std::erase_if(joined,
                  [](const std::weak_ptr<ListenerRoster>& roster) { return roster.expired(); });
    const bool known = std::any_of(joined.begin(), joined.end(), [this](const auto& roster) {
        return roster.lock().get() == this;
    });
    // weak_from_this needs the table to be owned by a shared_ptr, which FindOrCreateEventStruct
    // provides.
    if (!known) joined.push_back(weak_from_this());
}

void ListenerRoster::Inserted(std::ptrdiff_t index) {
    for (std::ptrdiff_t* position : mWalkers) {
        // An entry put at or before a walker's position pushes the current entry back by one. With
        // the walker at 2 and an insert at 1, the position becomes 3; otherwise the current entry
        // would be called twice.
        if (index <= *position) ++*position;
    }
}

void ListenerRoster::Erased(std::ptrdiff_t index) {
    for (std::ptrdiff_t* position : mWalkers) {
        // Erasing entry 2 while a walker stands on it moves the position to 1, and the loop's
        // increment then reaches the entry that slid into 2. Erasing entry 0 under a walker gives
        // -1, hence the signed type.
        if (index <= *position) --*position;
    }
}

void EventStruct::Add(IEventListener* root, const MethodStruct* method) {
    // Inserting after the last entry of the same or a lower priority keeps the list sorted and
    // stable, as appending and re-sorting would.
    const auto at = std::upper_bound(mRootList.begin(), mRootList.end(), method->mPriority,
                                     [](int priority, const ObjectLinstenerMethodLink& entry) {
                                         return priority < entry.mCall.priority;
                                     });
    // Taken before the insert, which may reallocate the vector and invalidate the iterator. With
    // priorities 0, 0, 5, a new 0 gets index 2.
    const std::ptrdiff_t index = at - mRootList.begin();
    mRootList.insert(at, {method, method->mMethodInfo, root});
    Inserted(index);
    Join(*root);
}

void EventStruct::Delete(IEventListener* root, const MethodStruct* method) {
    const auto found = std::find_if(
        mRootList.begin(), mRootList.end(),
        [&](const ObjectLinstenerMethodLink& e) { return e.mRoot == root && e.mMethod == method; });
    // Removes a single entry: an object registered twice is still called once after one Delete.
    if (found != mRootList.end()) EraseAt(found - mRootList.begin());
}

void EventStruct::DeleteAll(const IEventListener* root) {
    // From the back, so that the positions still to be checked do not move.
    for (auto index = static_cast<std::ptrdiff_t>(mRootList.size()) - 1; index >= 0; --index) {
        if (mRootList[static_cast<std::size_t>(index)].mRoot == root) EraseAt(index);
    }
}

bool EventStruct::Holds(const IEventListener* root) const {
    return std::any_of(mRootList.begin(), mRootList.end(),
                       [root](const ObjectLinstenerMethodLink& e) { return e.mRoot == root; });
}

void EventStruct::EraseAt(std::ptrdiff_t index) {
    mRootList.erase(mRootList.begin() + index);
    Erased(index);
}

void EventStruct::Broadcast(void* event) {
    Walk walk(*this);
    // The size is read again on each round, since a handler may change the list. An entry added
    // behind the current one is called in this same broadcast.
    for (; walk.position < static_cast<std::ptrdiff_t>(mRootList.size()); ++walk.position) {
        // Copied, because the handler may insert or erase and so move or destroy the element while
        // it runs.
        const ObjectLinstenerMethodLink entry = mRootList[static_cast<std::size_t>(walk.position)];
        entry.mCall.invoke(*entry.mRoot, event);
    }
}

const ListenerStruct* EventBus::CreateEventClassType(IEventListener& obj) {
    // typeid gives the dynamic class of the object, so a derived listener has its own entry apart
    // from its base.
    const std::type_index listenerType(typeid(obj));
    if (auto found = mDicListenerType.find(listenerType); found != mDicListenerType.end())
        return found->second.get();
    EventMethodList list;
    obj.ListEventMethods(list);
    // A class without event methods is not stored, so it is asked again on each call.
    if (list.methods().empty()) return nullptr;
    auto listener = std::make_unique<ListenerStruct>(ListenerStruct{listenerType, {}});
    for (const EventMethodInfo& info : list.methods()) {
        EventStruct& eventStruct = FindOrCreateEventStruct(*info.eventType);
        auto method = std::make_unique<MethodStruct>();
        method->mKeyName = info.eventType->shortName();
        method->mMethodInfo = info;
        method->mEventStruct = &eventStruct;
        method->mPriority = info.priority;
        // Only the first method a class lists for an event type is linked, and the broadcast to a
        // single target calls that one. The object tables still receive every method.
        const bool linked = std::any_of(
            eventStruct.mLinkList.begin(), eventStruct.mLinkList.end(),
            [&](const EventLinstenerMethodLink& link) { return link.mListener == listener.get(); });
        if (!linked) eventStruct.mLinkList.push_back({listener.get(), method.get()});
        listener->mMethodList.push_back(std::move(method));
    }
    return mDicListenerType.emplace(listenerType, std::move(listener)).first->second.get();
}

EventStruct& EventBus::FindOrCreateEventStruct(const engine::TypeInfo& eventType) {
    // The short name is also the key that BroadCastEventParams takes as text.
    std::shared_ptr<EventStruct>& slot = mDicEventType[eventType.shortName()];
    if (!slot) {
        slot = std::make_shared<EventStruct>();
        slot->mEventType = &eventType;
        // The order of these fields is the order in which BroadCastEventParams expects its
        // parameters.
        for (const engine::FieldInfo& field : eventType.fields()) {
            if (field.isPublic() && !field.isStatic()) slot->mParamInfo.push_back(&field);
        }
    }
    return *slot;
}

void EventBus::RegistListenerEvent(IEventListener* obj) {
    if (!obj) return;
    const ListenerStruct* listener = CreateEventClassType(*obj);
    if (!listener) return;
    for (const auto& method : listener->mMethodList) method->mEventStruct->Add(obj, method.get());
}

void EventBus::DeleteListenerEvent(IEventListener* obj) {
    if (!obj) return;
    // A listener destroyed while registered left every table: without an entry here it may be
    // gone, so its class is not read.
    const bool registered =
        std::any_of(mDicEventType.begin(), mDicEventType.end(),
                    [obj](const auto& table) { return table.second->Holds(obj); });
    if (!registered) return;
    auto found = mDicListenerType.find(std::type_index(typeid(*obj)));
    if (found == mDicListenerType.end()) return;
    for (const auto& method : found->second->mMethodList)
        method->mEventStruct->Delete(obj, method.get());
}

void EventBus::BroadCastEvent(engine::ObjectView event) {
    if (event.empty()) return;
    auto found = mDicEventType.find(event.type->shortName());
    if (found == mDicEventType.end()) return;
    // Holding the table keeps it alive until the walk ends, even if a handler calls Clear.
    const std::shared_ptr<EventStruct> eventStruct = found->second;
    eventStruct->Broadcast(event.address);
}

void EventBus::BroadCastEventParams(std::string_view key,
                                    const std::vector<engine::Value>& parameters) {
    auto found = mDicEventType.find(std::string(key));
    if (found == mDicEventType.end()) return;
    const std::shared_ptr<EventStruct> eventStruct = found->second;
    const std::vector<const engine::FieldInfo*>& fields = eventStruct->mParamInfo;
    // A wrong count is logged but does not stop the event: with three fields and two parameters,
    // the first two are filled and the third keeps its initial value.
    if (parameters.size() != fields.size()) {
        Ex::logError("The parmras,s Number is Not Match! Type:" +
                     eventStruct->mEventType->fullName());
    }
    ReflectedInstance event = ToolCoreReflect::CreateObjectByTypeNoParams(*eventStruct->mEventType);
    if (!event) return;
    for (std::size_t i = 0; i < fields.size() && i < parameters.size(); ++i) {
        // A parameter whose type is not exactly the field's is passed over without a message.
        if (parameters[i].type() == &fields[i]->type())
            fields[i]->SetValue(event.view(), parameters[i]);
    }
    eventStruct->Broadcast(event.view().address);
}

void EventBus::BroadCastEvent(IEventListener* target, engine::ObjectView event) {
    if (!target || event.empty()) return;
    // Comes before the table lookup because it may create the table for this event. The target
    // does not have to be registered to be called.
    const ListenerStruct* listener = CreateEventClassType(*target);
    if (!listener) return;
    auto found = mDicEventType.find(event.type->shortName());
    if (found == mDicEventType.end()) return;
    const std::shared_ptr<EventStruct> eventStruct = found->second;
    for (const EventLinstenerMethodLink& link : eventStruct->mLinkList) {
        if (link.mListener != listener) continue;
        link.mMethod->mMethodInfo.invoke(*target, event.address);
        return;
    }
}

void EventBus::BroadCastNetEvent(int /*netID*/, engine::ObjectView /*parameter*/) {}

void EventBus::Clear() {
    // Drops every registration, so listeners must register again to be called. The tables go
    // first, as they point to methods owned by the listener types.
    mDicEventType.clear();
    mDicListenerType.clear();
}
