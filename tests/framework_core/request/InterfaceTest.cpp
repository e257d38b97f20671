/*
 * Tests the registry that routes a request record to the handler registered for its type. Handlers
 * list their methods, Interface::Call passes the record by reference, and the handler writes its
 * answer into it. The registry is shared by all handlers, and what a call does without one depends
 * on whether the record type was ever registered.
 */
#include <boost/describe/class.hpp>

#include "engine/reflect/Reflect.h"
#include "framework/core/request/Interface.h"
#include "tests/framework_core/support/FrameworkTest.h"

namespace framework_test {

struct IT_Test_Echo {
    std::string mText;
    std::string rAnswer;
};
BOOST_DESCRIBE_STRUCT(IT_Test_Echo, (), ())

struct IT_Test_Generic {
    // Marks the record as generic, which a plain handler method may not answer.
    static constexpr bool kGenericRecord = true;
    std::string rAnswer;
};
BOOST_DESCRIBE_STRUCT(IT_Test_Generic, (), ())

struct IT_Test_NeverRegistered {
    std::string rAnswer = "default";
};
BOOST_DESCRIBE_STRUCT(IT_Test_NeverRegistered, (), ())

namespace {

using Lines = std::vector<std::string>;

class EchoHandler : public IInterfaceObject {
public:
    explicit EchoHandler(std::string name) : mName(std::move(name)) {}
    void Echo(IT_Test_Echo& r) { r.rAnswer = mName + ":" + r.mText; }
    void ListInterfaceMethods(InterfaceMethodList& methods) override {
        methods.Add<&EchoHandler::Echo>();
    }

private:
    std::string mName;
};

// Answers the generic record with a plain handler: a mistake the registry reports.
class WrongGenericHandler : public IInterfaceObject {
public:
    void Answer(IT_Test_Generic& r) { r.rAnswer = "answered"; }
    void ListInterfaceMethods(InterfaceMethodList& methods) override {
        methods.Add<&WrongGenericHandler::Answer>();
    }
};

// A handler that takes its record over from inside a call.
class TakeOverHandler : public IInterfaceObject {
public:
    void Echo(IT_Test_Echo& r) {
        r.rAnswer = "first";
        // Replaces this handler's entry while its own method is still running. The current call
        // keeps the answer "first"; the next one goes to mNext.
        Interface::RegisterInterface(&mNext);
    }
    void ListInterfaceMethods(InterfaceMethodList& methods) override {
        methods.Add<&TakeOverHandler::Echo>();
    }
    // A member, so that it lives on after the call that registers it.
    EchoHandler mNext{"next"};
};

using InterfaceRegistry = FrameworkTest;

// Sends one echo request; the result stays empty when no handler answers.
std::string Ask(const std::string& text) {
    IT_Test_Echo request{text, ""};
    Interface::Call(request);
    return request.rAnswer;
}

TEST_F(InterfaceRegistry, TheLastRegistrantAnswersAndKeepsItsEntryWhenAnEarlierOneLeaves) {
    EchoHandler first("first");
    EchoHandler second("second");
    Interface::RegisterInterface(&first);
    EXPECT_EQ(Ask("a"), "first:a");
    Interface::RegisterInterface(&second);
    EXPECT_EQ(Ask("b"), "second:b");

    Interface::UnRegisterInterface(&first);  // not its entry any more
    EXPECT_EQ(Ask("c"), "second:c");
    EXPECT_TRUE(log.errors().empty());

    // Entries are replaced, not stacked: once the second leaves, the entry is empty, although the
    // first handler is still alive.
    Interface::UnRegisterInterface(&second);  // the first does not get it back
    EXPECT_EQ(Ask("d"), "");
    EXPECT_EQ(log.errors(), (Lines{"The Interface:IT_Test_Echo has not Listener!"}));
}

TEST_F(InterfaceRegistry, ARecordNeverRegisteredReturnsSilentlyWithItsDefaults) {
    IT_Test_NeverRegistered request;
    Interface::Call(request);
    EXPECT_EQ(request.rAnswer, "default");
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(InterfaceRegistry, ARecordAskedBeforeItsHandlerCameFindsItLaterAndNothingAfterAClear) {
    // Asking too early is silent and must not stop the later registration from being found.
    EXPECT_EQ(Ask("early"), "");
    EchoHandler handler("late");
    Interface::RegisterInterface(&handler);
    EXPECT_EQ(Ask("a"), "late:a");
    Interface::Clear();
    // As at the start of a run: never registered, so silent.
    EXPECT_EQ(Ask("b"), "");
    EXPECT_TRUE(log.lines().empty());
    // Clear drops the registration but leaves the handler usable, so it can be registered again.
    Interface::RegisterInterface(&handler);
    EXPECT_EQ(Ask("c"), "late:c");
}

TEST_F(InterfaceRegistry, AHandlerThatDiesLeavesItsEntryEmpty) {
    {
        // The inner scope destroys the handler without an explicit unregister. The type stays
        // known to the registry, so the call logs an error instead of returning silently.
        EchoHandler gone("gone");
        Interface::RegisterInterface(&gone);
    }
    EXPECT_EQ(Ask("x"), "");
    EXPECT_EQ(log.errors(), (Lines{"The Interface:IT_Test_Echo has not Listener!"}));
}

TEST_F(InterfaceRegistry, AGenericRecordNeedsAGenericHandler) {
    WrongGenericHandler handler;
    Interface::RegisterInterface(&handler);
    IT_Test_Generic request;
    Interface::Call(request);
    // The mismatch is reported once and the handler is never reached, so the answer stays empty.
    EXPECT_EQ(request.rAnswer, "");
    EXPECT_EQ(log.errors(), (Lines{"The Class And Method Must Both is GenericType!!!"}));
}

TEST_F(InterfaceRegistry, AHandlerMayRegisterDuringItsOwnCall) {
    TakeOverHandler handler;
    Interface::RegisterInterface(&handler);
    EXPECT_EQ(Ask("y"), "first");
    EXPECT_EQ(Ask("z"), "next:z");
}

}  // namespace
}  // namespace framework_test

// Placed after the namespace is closed, with the record names fully qualified.
CF_REFLECT(framework_test::IT_Test_Echo);
CF_REFLECT(framework_test::IT_Test_Generic);
CF_REFLECT(framework_test::IT_Test_NeverRegistered);
