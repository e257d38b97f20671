/*
 * Exercises event delivery through a bus, through the global interface and through an EventSingle,
 * mostly by comparing the order in which listeners were reached. Listeners append their names to a
 * shared trace, which a test clears before a broadcast and compares afterwards. Optional actions
 * run inside a delivery to add, remove or free listeners while the bus is still walking them.
 * Further tests cover filling an event from a list of values and the lifetimes of listeners, buses
 * and interfaces, which may end in different orders.
 */
#include <boost/describe/class.hpp>

#include "engine/reflect/Reflect.h"
#include "framework/core/event/EventBus.h"
#include "framework/core/event/EventInterface.h"
#include "framework/core/event/EventSingle.h"
#include "framework/core/event/FrameworkEvents.h"
#include "framework/core/event/ServiceEventBus.h"
#include "tests/framework_core/support/FrameworkTest.h"

namespace framework_test {

// The test of the parameter form passes its values in this field order and names the type without
// its namespace. The default empty mWho keeps trace lines down to the bare listener name.
struct Event_Test_Hit {
    std::string mWho;
    int mDamage = 0;
    bool mCritical = false;
};
BOOST_DESCRIBE_STRUCT(Event_Test_Hit, (), (mWho, mDamage, mCritical))

namespace {

using Lines = std::vector<std::string>;
using engine::Value;

// Writes "<name>" per delivery; an optional action runs inside the delivery.
class Listener : public IEventListener {
public:
    explicit Listener(std::string name, int priority = 0)
        : mName(std::move(name)), mPriority(priority) {}
    // The name is written before the action runs, so entries from a nested broadcast follow the
    // entry of the listener that started it. A listener named A writes "A" for an empty mWho and
    // "A:orc" for orc.
    void OnHit(Event_Test_Hit& e) {
        Trace().push_back(mName + (e.mWho.empty() ? "" : ":" + e.mWho));
        if (action) action();
    }
    void ListEventMethods(EventMethodList& methods) override {
        // Lower values are served earlier: -1 comes before the default 0.
        methods.Add<&Listener::OnHit>(mPriority);
    }
    std::function<void()> action;

private:
    std::string mName;
    int mPriority;
};

// Lists the inherited OnHit with a fixed priority of -1, whatever priority the constructor was
// given, so that it sorts ahead of listeners with the default.
class LowPriorityListener final : public Listener {
public:
    using Listener::Listener;
    void ListEventMethods(EventMethodList& methods) override {
        methods.Add<&LowPriorityListener::OnHit>(-1);
    }
};

// Two listener methods for one event class, and one for another.
class TwoMethods final : public IEventListener {
public:
    void First(Event_Test_Hit&) { Trace().push_back("first"); }
    void Second(Event_Test_Hit&) { Trace().push_back("second"); }
    void OnSwitch(Event_Stage_Switch&) { Trace().push_back("switch"); }
    // The order of the Add calls matters: a bus delivery runs First before Second, and a broadcast
    // aimed at this object runs First alone.
    void ListEventMethods(EventMethodList& methods) override {
        methods.Add<&TwoMethods::First>();
        methods.Add<&TwoMethods::Second>();
        methods.Add<&TwoMethods::OnSwitch>();
    }
};

// Keeps the base class's ListEventMethods, for the case of a listener that offers no method at
// all.
class NoMethods final : public IEventListener {};

class SwitchRecorder final : public IEventListener {
public:
    // Stores a copy, because the event belongs to the broadcast and may be gone when the test
    // looks at it.
    void OnSwitch(Event_Stage_Switch& e) { seen.push_back(e); }
    void ListEventMethods(EventMethodList& methods) override {
        methods.Add<&SwitchRecorder::OnSwitch>();
    }
    std::vector<Event_Stage_Switch> seen;
};

class EventBusTest : public FrameworkTest {
protected:
    // Runs one delivery with an empty mWho and returns its trace. Earlier entries are cleared
    // first, so each result stands for this delivery alone.
    Lines Deliver() {
        Trace().clear();
        Event_Test_Hit hit;
        bus.BroadCastEvent(hit);
        return Trace();
    }
    // As a fixture member it outlives the listeners that are local to a test body, so those are
    // destroyed while they may still be registered here.
    EventBus bus;
};

TEST_F(EventBusTest, ListenersAreServedByPriorityThenRegistrationOrder) {
    Listener a("A"), b("B"), c("C");
    LowPriorityListener early("early");
    bus.RegistListenerEvent(&a);
    bus.RegistListenerEvent(&b);
    bus.RegistListenerEvent(&c);
    // Registered last but served first, which shows that priority outranks registration order.
    bus.RegistListenerEvent(&early);
    EXPECT_EQ(Deliver(), (Lines{"early", "A", "B", "C"}));
}

TEST_F(EventBusTest, AnObjectRegisteredTwiceIsServedTwiceAndOneRemovalLeavesOne) {
    Listener a("A");
    bus.RegistListenerEvent(&a);
    bus.RegistListenerEvent(&a);
    EXPECT_EQ(Deliver(), (Lines{"A", "A"}));
    // Takes away one of the two registrations, not all those of the object.
    bus.DeleteListenerEvent(&a);
    EXPECT_EQ(Deliver(), (Lines{"A"}));
    bus.DeleteListenerEvent(&a);
    bus.DeleteListenerEvent(&a);  // not registered: nothing
    EXPECT_TRUE(Deliver().empty());
}

TEST_F(EventBusTest, EveryListenerMethodIsCalledOnceAndTheTargetFormCallsTheFirst) {
    TwoMethods both;
    bus.RegistListenerEvent(&both);
    EXPECT_EQ(Deliver(), (Lines{"first", "second"}));

    Trace().clear();
    Event_Test_Hit hit;
    // The targeted form calls the first matching method of the given object and does not go
    // through the registered listeners.
    bus.BroadCastEvent(&both, engine::ObjectView::Of(hit));
    EXPECT_EQ(Trace(), (Lines{"first"}));

    Trace().clear();
    NoMethods none;
    Listener unregistered("U");
    bus.BroadCastEvent(&none, engine::ObjectView::Of(hit));
    bus.BroadCastEvent(&unregistered, engine::ObjectView::Of(hit));  // need not be registered
    EXPECT_EQ(Trace(), (Lines{"U"}));
    Event_TaskPipe_End other;
    bus.BroadCastEvent(&both, engine::ObjectView::Of(other));  // no method for that event
    EXPECT_EQ(Trace(), (Lines{"U"}));
}

TEST_F(EventBusTest, NoListenerIsSkippedWhenOthersLeaveDuringADelivery) {
    Listener a("A"), b("B"), c("C"), d("D");
    for (Listener* l : {&a, &b, &c, &d}) bus.RegistListenerEvent(l);
    // B removes itself and A (both at or before its position); C is still reached.
    b.action = [&] {
        bus.DeleteListenerEvent(&b);
        bus.DeleteListenerEvent(&a);
    };
    EXPECT_EQ(Deliver(), (Lines{"A", "B", "C", "D"}));
    EXPECT_EQ(Deliver(), (Lines{"C", "D"}));

    // C removes D, after its position: D is not reached.
    c.action = [&] { bus.DeleteListenerEvent(&d); };
    EXPECT_EQ(Deliver(), (Lines{"C"}));
}

TEST_F(EventBusTest, ListenersAddedDuringADeliveryAreReachedWhenTheySortAfterThePosition) {
    Listener a("A"), late("late");
    LowPriorityListener early("early");
    bus.RegistListenerEvent(&a);
    bool added = false;
    a.action = [&] {
        // The action runs again in the second delivery; without this guard both listeners would be
        // registered twice.
        if (std::exchange(added, true)) return;
        bus.RegistListenerEvent(&late);
        bus.RegistListenerEvent(&early);
    };
    // The late listener sorts behind A and is reached in the same delivery. The early one sorts
    // before the current position and has to wait for the next.
    EXPECT_EQ(Deliver(), (Lines{"A", "late"}));
    EXPECT_EQ(Deliver(), (Lines{"early", "A", "late"}));
}

TEST_F(EventBusTest, AllListenersShareOneRecordAndNestedDeliveriesKeepTheirPlace) {
    Listener a("A"), b("B");
    bus.RegistListenerEvent(&a);
    bus.RegistListenerEvent(&b);
    int depth = 0;
    a.action = [&] {
        // The inner broadcast reaches A again, so the depth check is what ends the recursion.
        if (depth++ > 0) return;
        Event_Test_Hit inner{"inner"};
        bus.BroadCastEvent(inner);
        // A leaves only after the inner delivery is complete. The outer one must still go on to B,
        // which gives the final B in the trace.
        bus.DeleteListenerEvent(&a);
    };
    EXPECT_EQ(Deliver(), (Lines{"A", "A:inner", "B:inner", "B"}));
}

TEST_F(EventBusTest, TheParameterFormFillsFieldsByPositionOnAnExactTypeMatch) {
    Listener a("A");
    bus.RegistListenerEvent(&a);
    Trace().clear();
    bus.BroadCastEventParams("Event_Test_Hit",
                             {Value::Of(std::string("orc")), Value::Of(5), Value::Of(true)});
    // A value of the wrong type neither stops the delivery nor logs an error: elf still appears in
    // the trace.
    bus.BroadCastEventParams("Event_Test_Hit",  // a float for the int field: left at 0
                             {Value::Of(std::string("elf")), Value::Of(5.0f), Value::Of(true)});
    bus.BroadCastEventParams("Event_Unknown", {});  // no table: nothing
    EXPECT_EQ(Trace(), (Lines{"A:orc", "A:elf"}));
    EXPECT_TRUE(log.errors().empty());

    SwitchRecorder recorder;
    bus.RegistListenerEvent(&recorder);
    bus.BroadCastEventParams("Event_Stage_Switch",
                             {Value::Of(std::string("Game")), Value::Of(std::string("Other"))});
    // One value for a two-field event logs an error, yet the event is still delivered with the
    // second field empty.
    bus.BroadCastEventParams("Event_Stage_Switch", {Value::Of(std::string("Game"))});
    EXPECT_EQ(log.errors(), (Lines{"The parmras,s Number is Not Match! Type:Event_Stage_Switch"}));
    // Has to be a fatal check, because the lines below index both entries.
    ASSERT_EQ(recorder.seen.size(), 2u);
    EXPECT_EQ(recorder.seen[0].mNextStage, "Other");
    EXPECT_EQ(recorder.seen[1].mLastStage, "Game");
    EXPECT_EQ(recorder.seen[1].mNextStage, "");
}

TEST_F(EventBusTest, ClearForgetsEveryListenerAndAClassWithoutMethodsIsIgnored) {
    Listener a("A");
    NoMethods none;
    bus.RegistListenerEvent(&none);
    bus.RegistListenerEvent(&a);
    // Clear empties the bus for later deliveries, while the one in progress still reaches B.
    a.action = [&] { bus.Clear(); };
    Listener b("B");
    bus.RegistListenerEvent(&b);
    EXPECT_EQ(Deliver(), (Lines{"A", "B"}));  // the running delivery completes
    EXPECT_TRUE(Deliver().empty());
}

TEST_F(EventBusTest, AListenerFreedOutsideADeliveryLeavesEveryBusItJoined) {
    EventBus other;
    // TwoMethods listens to two event classes and is registered twice on each bus, so freeing it
    // has to remove several entries from both.
    auto gone = std::make_unique<TwoMethods>();
    Listener kept("kept");
    for (EventBus* each : {&bus, &other}) {
        each->RegistListenerEvent(gone.get());
        each->RegistListenerEvent(gone.get());
        each->RegistListenerEvent(&kept);
    }
    gone.reset();
    EXPECT_EQ(Deliver(), (Lines{"kept"}));
    Trace().clear();
    Event_Test_Hit hit;
    other.BroadCastEvent(hit);
    // The second event class is broadcast as well, since a leftover entry for it would not show up
    // in a Hit delivery.
    Event_Stage_Switch change;
    other.BroadCastEvent(change);
    EXPECT_EQ(Trace(), (Lines{"kept"}));

    // A bus that goes first leaves its listeners nothing to do when they are freed.
    auto lasting = std::make_unique<Listener>("lasting");
    {
        // This bus is destroyed while its listener lives on, so the listener's destructor must no
        // longer reach for it.
        EventBus brief;
        brief.RegistListenerEvent(lasting.get());
    }
    lasting.reset();
}

TEST_F(EventBusTest, AListenerFreedDuringADeliveryIsNeverCalled) {
    // A frees one listener behind it (a lower priority, already served), one ahead of it and,
    // in a nested delivery, one that the outer delivery has still to reach.
    auto early = std::make_unique<LowPriorityListener>("early");
    Listener a("A"), d("D");
    auto b = std::make_unique<Listener>("B");
    auto c = std::make_unique<Listener>("C");
    for (IEventListener* l :
         std::initializer_list<IEventListener*>{early.get(), &a, b.get(), c.get(), &d}) {
        bus.RegistListenerEvent(l);
    }
    int depth = 0;
    // The outer call frees early and B, then starts the inner delivery, in which A is called again
    // and frees C. Both running deliveries have to drop C, leaving only D for each of them.
    a.action = [&] {
        if (depth++ > 0) {
            c.reset();
            return;
        }
        early.reset();
        b.reset();
        Event_Test_Hit inner{"inner"};
        bus.BroadCastEvent(inner);
    };
    EXPECT_EQ(Deliver(), (Lines{"early", "A", "A:inner", "D:inner", "D"}));
    EXPECT_EQ(Deliver(), (Lines{"A", "D"}));

    // The delivery that Clear leaves running loses the listeners freed after it, too.
    EventBus cleared;
    Listener first("first"), last("last");
    auto freed = std::make_unique<Listener>("freed");
    for (IEventListener* l : std::initializer_list<IEventListener*>{&first, freed.get(), &last})
        cleared.RegistListenerEvent(l);
    // The order matters: the listener is freed after Clear has already forgotten it, when only the
    // running delivery could still lead to it.
    first.action = [&] {
        cleared.Clear();
        freed.reset();
    };
    Trace().clear();
    Event_Test_Hit hit;
    cleared.BroadCastEvent(hit);
    EXPECT_EQ(Trace(), (Lines{"first", "last"}));
}

TEST_F(EventBusTest, ABusInterfaceOutlivesTheListenersRegisteredThroughIt) {
    auto shared = std::make_shared<EventBus>();
    SIEventBusStaticInterface global(shared, nullptr);
    // Comes before the first EventInterface call, which reaches the shared bus through this
    // object.
    global.Initialize();
    auto gone = std::make_unique<Listener>("gone");
    Listener kept("kept");
    EventInterface::RegistEventListenerGlobal(gone.get());
    EventInterface::RegistEventListenerGlobal(&kept);
    gone.reset();
    Trace().clear();
    Event_Test_Hit hit;
    EventInterface::BroadCastEventGlobal(hit);
    EXPECT_EQ(Trace(), (Lines{"kept"}));
    // The interface removes what it registered; the freed listener is not read.
    global.Destory();
    Trace().clear();
    // Broadcasts on the bus directly, since the interface has been shut down; the silence shows
    // that kept was removed too.
    shared->BroadCastEvent(hit);
    EXPECT_TRUE(Trace().empty());
}

TEST_F(EventBusTest, AnEventSingleReachesEachOfItsListenersOnceThroughTheGlobalBus) {
    ServiceEventBus service;  // answers the global bus's requests
    Listener a("A"), b("B");
    TwoMethods both;
    EventSingle single;
    single.AddEventListener(&a);
    single.AddEventListener(&both);
    single.AddEventListener(&a);  // once only
    single.AddEventListener(&b);
    single.RemoveEventListener(&b);
    Trace().clear();
    Event_Test_Hit hit{"pipe"};
    single.BroadCastEvent(hit);
    // A appears once although it was added twice, B was removed again, and TwoMethods answers with
    // its first method only.
    EXPECT_EQ(Trace(), (Lines{"A:pipe", "first"}));
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(EventBusTest, AListenerFreedWhileOnAnEventSingleIsNeverCalled) {
    ServiceEventBus service;
    auto gone = std::make_unique<Listener>("gone");
    Listener a("A"), c("C"), d("D");
    auto b = std::make_unique<Listener>("B");
    EventSingle single;
    for (IEventListener* l :
         std::initializer_list<IEventListener*>{gone.get(), &a, b.get(), &c, &d}) {
        single.AddEventListener(l);
    }
    gone.reset();  // before any broadcast
    // A frees the listener ahead of it and C the one already served: no one is skipped.
    a.action = [&] { b.reset(); };
    c.action = [&] { a.action = nullptr; };
    Trace().clear();
    Event_Test_Hit hit{"pipe"};
    single.BroadCastEvent(hit);
    EXPECT_EQ(Trace(), (Lines{"A:pipe", "C:pipe", "D:pipe"}));
    // Five listeners were added; the one freed beforehand and B, freed during the broadcast, no
    // longer count.
    EXPECT_EQ(single.listeners().size(), 3u);
}

TEST_F(EventBusTest, ABusInterfaceNeverRemovesANewcomerAtAFreedListenersAddress) {
    auto shared = std::make_shared<EventBus>();
    SIEventBusStaticInterface global(shared, nullptr);
    global.Initialize();
    // The second listener is built where the first one was, as an allocator may do.
    alignas(Listener) unsigned char place[sizeof(Listener)];
    auto* first = new (place) Listener("first");
    EventInterface::RegistEventListenerGlobal(first);
    first->~Listener();
    auto* newcomer = new (place) Listener("newcomer");
    shared->RegistListenerEvent(newcomer);  // not through the interface
    // The interface still has a registration on record for this address. Removal by address alone
    // would take out the newcomer, which it never registered.
    global.Destory();
    Trace().clear();
    Event_Test_Hit hit;
    shared->BroadCastEvent(hit);
    EXPECT_EQ(Trace(), (Lines{"newcomer"}));
    // An object built with placement new needs an explicit destructor call, here while its buffer
    // and the bus still exist.
    newcomer->~Listener();
}

}  // namespace
}  // namespace framework_test

CF_REFLECT(framework_test::Event_Test_Hit);
