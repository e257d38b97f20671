#pragma once
// Event listeners, listed per class. A class whose objects listen on an event bus derives from
// IEventListener and lists its listener methods in ListEventMethods, first calling its base
// class's list:
//
//     void ListEventMethods(EventMethodList& methods) override {
//         ModuleHandlerBase::ListEventMethods(methods);
//         methods.Add<&MHGame::OnSwitch>();          // priority 0
//         methods.Add<&MHGame::OnFocus>(-1);         // served before priority 0
//     }
//
// A listener method is a member function taking one event record by reference; the record is
// a type described for reflection, keyed on the bus by its short class name.

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/reflect/TypeOf.h"
#include "framework/core/reflect/MethodTraits.h"

class IEventListener;
struct EventStruct;

struct EventMethodInfo {
    const engine::TypeInfo* eventType = nullptr;
    int priority = 0;
    void (*invoke)(IEventListener& listener, void* event) = nullptr;
};

class EventMethodList {
public:
    template <auto Method>
    void Add(int priority = 0) {
        using T = MethodTraits<decltype(Method)>;
        using Owner = typename T::Owner;
        using Event = typename T::Argument;
        static_assert(std::is_base_of_v<IEventListener, Owner>,
                      "A listener method belongs to an IEventListener.");
        EventMethodInfo method;
        method.eventType = &engine::TypeOf<Event>();
        method.priority = priority;
        method.invoke = [](IEventListener& listener, void* event) {
            (static_cast<Owner&>(listener).*Method)(*static_cast<Event*>(event));
        };
        methods_.push_back(method);
    }

    const std::vector<EventMethodInfo>& methods() const { return methods_; }

private:
    std::vector<EventMethodInfo> methods_;
};

// Listeners are known to the buses by identity, so they are never copied. A listener remembers
// the event tables it joined and leaves every one still alive when it is destroyed, so no bus
// calls it afterwards, even in the middle of a delivery. It leaves in this base destructor: an
// event raised while a derived class's destructor runs still reaches the dying object, so such
// a destructor unregisters first.
class IEventListener {
public:
    IEventListener() = default;
    IEventListener(const IEventListener&) = delete;
    IEventListener& operator=(const IEventListener&) = delete;
    virtual ~IEventListener();
    virtual void ListEventMethods(EventMethodList& /*methods*/) {}

private:
    friend struct EventStruct;
    // Weak: a bus and its tables may go first.
    std::vector<std::weak_ptr<EventStruct>> mJoinedTables;
};
