#pragma once
// A publish/subscribe bus. Listener objects register whole (every listener method of their
// class); an event is delivered synchronously to the registered objects of its class in
// ascending priority, equal priorities in registration order. An object registered twice is
// served twice.
//
// Deliveries walk the live entry list by position, so listeners may register and remove during
// a delivery: no listener is skipped (removing an entry at or before the walking position steps
// the position back), an entry added after the position is reached in the same delivery, and
// one added at or before it (a lower priority) waits for the next delivery.
//
// A listener that is destroyed while still registered leaves every table it joined, those of
// a delivery in progress and those Clear dropped included (EventMethods.h); removing it from a
// bus afterwards does nothing, and never reads the freed object.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/reflect/ObjectView.h"
#include "engine/reflect/Value.h"
#include "framework/core/event/EventMethods.h"

struct EventStruct;
struct ListenerStruct;

// One listener method of one listener class.
struct MethodStruct {
    std::string mKeyName;  // the event class name
    int mNetID = -1;
    EventMethodInfo mMethodInfo;
    EventStruct* mEventStruct = nullptr;
    int mPriority = 0;
};

// The scan result of one listener class.
struct ListenerStruct {
    std::type_index mListenerType;
    std::vector<std::unique_ptr<MethodStruct>> mMethodList;
};

// Which method of a listener class receives an event class (the first one the class lists).
struct EventLinstenerMethodLink {
    const ListenerStruct* mListener = nullptr;
    const MethodStruct* mMethod = nullptr;
};

// One registration of a listener object: the method it is called through. The call is kept by
// value so that a delivery never reads a method table that Clear dropped meanwhile.
struct ObjectLinstenerMethodLink {
    const MethodStruct* mMethod = nullptr;
    EventMethodInfo mCall;
    IEventListener* mRoot = nullptr;
};

// The listeners of one event class on one bus.
struct EventStruct final : ListenerRoster {
    const engine::TypeInfo* mEventType = nullptr;
    std::vector<EventLinstenerMethodLink> mLinkList;
    std::vector<ObjectLinstenerMethodLink> mRootList;
    // The public instance fields of the event class in declaration order (the parameter form).
    std::vector<const engine::FieldInfo*> mParamInfo;
    void Add(IEventListener* root, const MethodStruct* method);
    void Delete(IEventListener* root, const MethodStruct* method);
    void DeleteAll(const IEventListener* root) override;
    bool Holds(const IEventListener* root) const;
    void Broadcast(void* event);

private:
    void EraseAt(std::ptrdiff_t index);
};

class EventBus {
public:
    EventBus() = default;
    EventBus(const EventBus&) = delete;
    EventBus& operator=(const EventBus&) = delete;

    void RegistListenerEvent(IEventListener* obj);
    // Removes one registration of `obj`; nothing when it has none here (it may be gone).
    void DeleteListenerEvent(IEventListener* obj);

    // The object form: `event` goes to every listener of its class, one and the same record.
    void BroadCastEvent(engine::ObjectView event);
    template <typename E>
    void BroadCastEvent(E& event) {
        BroadCastEvent(engine::ObjectView::Of(event));
    }
    // The parameter form: a new record of the class registered under `key`, its public fields
    // filled by position where the parameter's type is exactly the field's.
    void BroadCastEventParams(std::string_view key, const std::vector<engine::Value>& parameters);
    // To one target only, through its class's method for the event class; the target need not
    // be registered.
    void BroadCastEvent(IEventListener* target, engine::ObjectView event);
    void BroadCastNetEvent(int netID, engine::ObjectView parameter);

    // Forgets every event table and every scanned listener class.
    void Clear();

private:
    const ListenerStruct* CreateEventClassType(IEventListener& obj);
    EventStruct& FindOrCreateEventStruct(const engine::TypeInfo& eventType);

    // Shared so that a delivery in progress keeps its table while Clear runs.
    std::unordered_map<std::string, std::shared_ptr<EventStruct>> mDicEventType;
    std::unordered_map<std::type_index, std::unique_ptr<ListenerStruct>> mDicListenerType;
};
