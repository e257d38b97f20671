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

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/reflect/TypeOf.h"
#include "framework/core/reflect/MethodTraits.h"

class IEventListener;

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

// A list that listeners join by identity: a bus's table of one event class, an entity's direct
// listeners, the registrations made through one service interface. A listener remembers the
// rosters it joined and leaves every one still alive when it is destroyed, so none calls or
// removes it afterwards, even in the middle of a delivery. Rosters are shared because the
// listeners hold them weakly: a roster may go first.
//
// Walks over a roster's entries by position (deliveries, which may nest) register their
// position, so that entries erased or inserted meanwhile neither skip an entry nor serve one twice.
class ListenerRoster : public std::enable_shared_from_this<ListenerRoster> {
public:
    ListenerRoster() = default;
    ListenerRoster(const ListenerRoster&) = delete;
    ListenerRoster& operator=(const ListenerRoster&) = delete;
    virtual ~ListenerRoster() = default;

    // Every entry of `listener`, which is being destroyed: only its address is used.
    virtual void DeleteAll(const IEventListener* listener) = 0;

protected:
    // Remembered by the listener (once), which leaves this roster when it is destroyed.
    void Join(IEventListener& listener);
    // An entry was inserted at / erased from `index`: the walks at or after it move with it.
    void Inserted(std::ptrdiff_t index);
    void Erased(std::ptrdiff_t index);

    // The position of one walk, known to the roster while the walk runs.
    class Walk {
    public:
        explicit Walk(ListenerRoster& roster) : roster_(roster) {
            roster_.mWalkers.push_back(&position);
        }
        ~Walk() { std::erase(roster_.mWalkers, &position); }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;

        std::ptrdiff_t position = 0;

    private:
        ListenerRoster& roster_;
    };

private:
    std::vector<std::ptrdiff_t*> mWalkers;
};

// Listeners are known to the buses by identity, so they are never copied. A listener leaves the
// rosters it joined in this base destructor: an event raised while a derived class's destructor
// runs still reaches the dying object, so such a destructor unregisters first.
class IEventListener {
public:
    IEventListener() = default;
    IEventListener(const IEventListener&) = delete;
    IEventListener& operator=(const IEventListener&) = delete;
    virtual ~IEventListener();
    virtual void ListEventMethods(EventMethodList& /*methods*/) {}

private:
    friend class ListenerRoster;
    std::vector<std::weak_ptr<ListenerRoster>> mJoinedRosters;
};
