/*
 * Drives a LogicStreamMgr by hand with streams that write every hook call to one shared list, then
 * compares that list with the expected order. The stream template ends itself after a fixed number
 * of updates, so a test knows in which manager update a stream is destroyed and its end callback
 * runs. Callbacks write to the same list, which makes their place among the hooks visible. The
 * fixture empties the list and initialises its own manager before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/stream/LogicStreamMgr.h"
#include "tests/support/LogCapture.h"

namespace stream_testing {
std::vector<std::string> events;
}  // namespace stream_testing

// Records its hooks; ends itself after `updates` updates (0: in Start).
template <int Updates>
class TestStreamOf : public LogicStreamBase {
public:
    void Start() override {
        Record("Start");
        if (Updates == 0) Exit();
    }
    void Update() override {
        Record("Update");
        // With Updates at 2 the first call counts 1 and goes on, the second counts 2 and exits.
        // With Updates at 0 the first update counts 1, so Exit is called a second time on a stream
        // that already ended in Start.
        if (++count_ >= Updates) Exit();
    }
    void Destory() override {
        Record("Destory");
        // Recorded before the base call, so the entry stands ahead of anything the base class sets
        // off.
        LogicStreamBase::Destory();
    }

private:
    void Record(const char* hook) {
        stream_testing::events.push_back(std::string(Name()) + "." + hook);
    }
    virtual const char* Name() const = 0;
    int count_ = 0;
};

class LS_Quick : public TestStreamOf<0> {
public:
    const char* Name() const override { return "LS_Quick"; }
    BOOST_DESCRIBE_CLASS(LS_Quick, (LogicStreamBase), (), (), ())
};
class LS_Two : public TestStreamOf<2> {
public:
    const char* Name() const override { return "LS_Two"; }
    BOOST_DESCRIBE_CLASS(LS_Two, (LogicStreamBase), (), (), ())
};
class LS_Long : public TestStreamOf<1000> {
public:
    const char* Name() const override { return "LS_Long"; }
    BOOST_DESCRIBE_CLASS(LS_Long, (LogicStreamBase), (), (), ())
};

namespace {

using stream_testing::events;
using Events = std::vector<std::string>;

class LogicStreamMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        events.clear();
        mgr_.Init();
    }

    EndDelegate Callback(std::string name) {
        return [name] { events.push_back("callback " + name); };
    }

    LogicStreamMgr mgr_;
};

TEST_F(LogicStreamMgrTest, QueuedStreamsRunOneAtATime) {
    mgr_.AddTaskQueue<LS_Two>(Callback("two"));
    mgr_.AddTaskQueue<LS_Quick>(Callback("quick"));
    EXPECT_TRUE(events.empty());  // nothing is created while queuing

    mgr_.Update();
    EXPECT_EQ(events, Events{"LS_Two.Start"});
    mgr_.Update();
    // The second manager update only counts to 1. The third reaches 2, and within that one call
    // the stream is destroyed, its callback runs and the next queued stream is started but not yet
    // updated.
    mgr_.Update();
    EXPECT_EQ(events, (Events{"LS_Two.Start", "LS_Two.Update", "LS_Two.Update", "LS_Two.Destory",
                              "callback two", "LS_Quick.Start"}));
    events.clear();
    // Done in Start, still updated once, then destroyed with its callback.
    mgr_.Update();
    EXPECT_EQ(events, (Events{"LS_Quick.Update", "LS_Quick.Destory", "callback quick"}));
    events.clear();
    mgr_.Update();
    EXPECT_TRUE(events.empty());
}

TEST_F(LogicStreamMgrTest, ParallelStreamsAreUniquePerExactClass) {
    mgr_.AddTaskParallel<LS_Two>(Callback("first"));
    EXPECT_EQ(events, Events{"LS_Two.Start"});  // started inside the call
    LS_Two* running = mgr_.GetParallelTask<LS_Two>();
    ASSERT_NE(running, nullptr);
    // A second add of a running class is dropped together with its callback: the pointer stays the
    // same, and "callback second" appears in none of the later lists.
    mgr_.AddTaskParallel<LS_Two>(Callback("second"));
    EXPECT_EQ(mgr_.GetParallelTask<LS_Two>(), running);
    EXPECT_EQ(mgr_.GetParallelTask<LS_Quick>(), nullptr);
    mgr_.AddTaskParallel<LS_Quick>(Callback("quick"));

    events.clear();
    mgr_.Update();
    EXPECT_EQ(events,
              (Events{"LS_Two.Update", "LS_Quick.Update", "LS_Quick.Destory", "callback quick"}));
    events.clear();
    mgr_.Update();
    EXPECT_EQ(events, (Events{"LS_Two.Update", "LS_Two.Destory", "callback first"}));
    EXPECT_EQ(mgr_.GetParallelTask<LS_Two>(), nullptr);
}

TEST_F(LogicStreamMgrTest, TheStreamThatMovesUpIsVisitedInTheSamePass) {
    mgr_.AddTaskParallel<LS_Quick>();
    mgr_.AddTaskParallel<LS_Long>();
    events.clear();
    // LS_Quick is removed in the middle of the pass and LS_Long takes its place. A loop that
    // stepped on after the removal would skip LS_Long, and its update would be missing from the
    // list.
    mgr_.Update();
    EXPECT_EQ(events, (Events{"LS_Quick.Update", "LS_Quick.Destory", "LS_Long.Update"}));
}

TEST_F(LogicStreamMgrTest, DestoryRunsTheCallbacksOfStartedStreamsOnly) {
    mgr_.AddTaskQueue<LS_Long>(Callback("running"));
    mgr_.AddTaskQueue<LS_Two>(Callback("never created"));
    mgr_.Update();
    // The queue already runs an LS_Long, yet this one starts too: uniqueness holds among the
    // parallel streams, not between them and the queue.
    mgr_.AddTaskParallel<LS_Long>(Callback("parallel"));
    events.clear();
    mgr_.Destory();
    // The queued stream goes first, then the parallel one. LS_Two was still waiting in the queue,
    // so it leaves neither a hook nor a callback.
    EXPECT_EQ(events, (Events{"LS_Long.Destory", "callback running", "LS_Long.Destory",
                              "callback parallel"}));
}

TEST_F(LogicStreamMgrTest, CallbacksMayQueueMoreStreams) {
    mgr_.AddTaskQueue<LS_Quick>([this] { mgr_.AddTaskQueue<LS_Two>(); });
    mgr_.Update();
    // LS_Quick ends here and its callback adds to the queue while the manager is still inside
    // Update; the new stream is started before that same call returns.
    mgr_.Update();
    EXPECT_EQ(events.back(), "LS_Two.Start");
}

}  // namespace
