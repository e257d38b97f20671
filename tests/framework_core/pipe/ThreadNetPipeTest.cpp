/*
 * Drives a ThreadNetPipe, whose lanes hold steps at numbered columns and move on through Update.
 * The tests place steps with Add or Push, call Start, and then usually alternate Step and Update,
 * so that engine time advances one frame before the pipe looks at it. Steps, listeners and
 * callbacks write into one shared Trace, which is read back as text to check the order and the
 * frame of what happened. Refused placements are checked through the captured log instead.
 */
#include <gtest/gtest.h>

#include "framework/core/pipe/ThreadNetPipe.h"
#include "framework/core/pipe/ThreadSteps.h"
#include "framework/core/timer/TimedSteps.h"
#include "tests/framework_core/pipe/PipeFixture.h"

namespace framework_test {
namespace {

using Lines = std::vector<std::string>;

class StepPipes : public PipeTest {
protected:
    // Frames until the pipe is dead (at most `limit`); the frame numbers at which each trace
    // line was written, as "<line>@<frame>".
    Lines RunToDeath(ThreadNetPipe& pipe, int limit = 400) {
        Lines at;
        // The state is tested before stepping, so a pipe that is already dead yields no lines, and
        // one that never dies stops the loop at the limit. Lines written before the loop, for
        // example during Start, are counted to frame 1.
        for (int frame = 1; frame <= limit && pipe.state() != eGeneralPhase::Dead; ++frame) {
            Step();
            pipe.Update();
            for (const std::string& line : Trace())
                at.push_back(line + "@" + std::to_string(frame));
            // Cleared every frame, or older lines would be listed again under later frame numbers.
            Trace().clear();
        }
        return at;
    }
    static ThreadStep Note(const std::string& text) {
        return std::make_shared<ThreadSingleMethod>([text] { Trace().push_back(text); });
    }
    // Ends when its lane reaches it; notes the frame it was started in.
    static ThreadStep Mark(const std::string& text) {
        return std::make_shared<ThreadExtendMethod>([text] { Trace().push_back(text); }, nullptr);
    }
};

// Covers the whole life of a pipe: the barrier spreads at Start, holds the faster lane, releases
// both lanes together, and the pipe then ends, resets and dies.
TEST_F(StepPipes, ALaneThatFinishesEarlyWaitsAtTheBarrierAndBothPassInOneFrame) {
    // Lane 0: empty at 1, 8/64 s at 3, (barrier spread to 4), mark at 5.
    // Lane 1: 8/64 s at 0, 40/64 s at 2, barrier at 4, mark at 5, method at 6.
    ThreadNetPipe pipe;
    EndListener listener("pipe");
    pipe.eventSingle()->AddEventListener(&listener);
    pipe.AddCallBack([](ThreadNetPipe& p) {
        // Records the state seen from inside the callback. The expected line shows the pipe
        // already back at UnAwake there, while it is Dead once the run is over.
        Trace().push_back(p.state() == eGeneralPhase::UnAwake ? "callback(reset)" : "callback");
    });
    auto lock = std::make_shared<ThreadSyncLock>();
    // Durations in 64ths are exact in binary and match the frame length, so a timer ends on a
    // predictable frame without rounding.
    auto early = std::make_shared<ThreadTimer>(8.0f / 64.0f, false);
    // The calls jump between lanes and columns on purpose: the position decides when a step runs,
    // not the order of the Add calls.
    pipe.Add(0, 1, std::make_shared<ThreadEmpty>());
    pipe.Add(0, 3, early);
    pipe.Add(1, 4, lock);
    pipe.Add(1, 0, std::make_shared<ThreadTimer>(8.0f / 64.0f, false));
    pipe.Add(1, 2, std::make_shared<ThreadTimer>(40.0f / 64.0f, false));
    pipe.Add(0, 5, Mark("lane0 past"));
    pipe.Add(1, 5, Mark("lane1 past"));
    pipe.Add(1, 6, Note("method"));
    pipe.Start();

    // The barrier now stands at column 4 of both lanes and waits for both.
    EXPECT_EQ((*pipe[0])[4]->mHandler, lock);
    EXPECT_EQ(lock->waitingLanes(), (std::vector<int>{0, 1}));

    const Lines at = RunToDeath(pipe);
    // Lane 0 reaches the barrier after its 8/64 s timer (frame 10) and waits; lane 1 needs
    // 8/64 + 40/64 s and reaches it at frame 50; both pass on the frame after.
    EXPECT_EQ(lock->phase(), eGeneralPhase::Dead);
    // Lane 1 takes 8 frames for its first timer, 1 to start the second, 40 to run it and 1 to
    // start the barrier, hence 50. The marks start at 51 and end at 52, the method starts at 53,
    // and the pipe needs until 56 to end and report.
    EXPECT_EQ(at, (Lines{"lane0 past@51", "lane1 past@51", "method@53", "pipe:end@56",
                         "callback(reset)@56"}));
    EXPECT_EQ(pipe.state(), eGeneralPhase::Dead);
}

// Steps by hand instead of running to the end, so that the phases between arrival, release and
// passing can be checked.
TEST_F(StepPipes, TheBarrierHoldsTheEarlyLaneFrameByFrame) {
    ThreadNetPipe pipe;
    auto lock = std::make_shared<ThreadSyncLock>();
    auto slow = std::make_shared<ThreadTimer>(16.0f / 64.0f, false);
    pipe.Add(0, 1, lock);
    pipe.Add(1, 0, slow);
    pipe.Add(1, 1, std::make_shared<ThreadSyncLock>());  // replaced by the first barrier found
    pipe.Start();
    EXPECT_EQ((*pipe[1])[1]->mHandler, lock);
    // Lane 0 has no step at column 0, so Start carries it straight to the barrier and only lane 1
    // is still awaited.
    EXPECT_EQ(lock->waitingLanes(), (std::vector<int>{1}));  // lane 0 arrived at once
    // The barrier stays started while lane 1's timer runs (it ends at frame 16).
    for (int frame = 1; frame <= 16; ++frame) {
        Step();
        pipe.Update();
        ASSERT_EQ(lock->phase(), eGeneralPhase::Start) << "frame " << frame;
    }
    // The timer ends in frame 16, but its lane moves on only at the next update, which is why the
    // barrier was still waiting in that frame.
    EXPECT_EQ(slow->phase(), eGeneralPhase::End);
    Step();
    pipe.Update();  // lane 1 starts the barrier: the last arrival
    EXPECT_EQ(lock->phase(), eGeneralPhase::End);
    // The barrier has ended, yet lane 0 stays on it until the next update.
    EXPECT_EQ(pipe[0]->phase(), eGeneralPhase::Start);
    Step();
    pipe.Update();  // every lane passes, in this one frame
    EXPECT_EQ(lock->phase(), eGeneralPhase::Dead);
    EXPECT_EQ(pipe[0]->phase(), eGeneralPhase::End);
    EXPECT_EQ(pipe[1]->phase(), eGeneralPhase::End);
}

TEST_F(StepPipes, StepCostsInFrames) {
    struct Case {
        const char* name;
        std::function<ThreadStep()> make;
        int framesToEnd;  // updates until the pipe's phase is End
    };
    // A timer of 4/64 s takes four counting updates and a fifth in which its lane passes the
    // finished step. An empty step costs no more than having no step at all.
    const Case cases[] = {
        {"no step", [] { return ThreadStep{}; }, 1},
        {"empty", [] { return std::make_shared<ThreadEmpty>(); }, 1},
        {"single method", [] { return std::make_shared<ThreadSingleMethod>(); }, 2},
        {"extend method", [] { return std::make_shared<ThreadExtendMethod>(nullptr, nullptr); }, 2},
        {"timer 4/64 s", [] { return std::make_shared<ThreadTimer>(4.0f / 64.0f, false); }, 5},
    };
    for (const Case& c : cases) {
        ThreadNetPipe pipe;
        if (ThreadStep step = c.make()) pipe.Push(0, step);
        pipe.Start();
        int frames = 0;
        // The cap of 100 turns a pipe that never ends into a failed check instead of a hang.
        while (pipe.state() == eGeneralPhase::Start && frames < 100) {
            Step();
            pipe.Update();
            ++frames;
        }
        EXPECT_EQ(frames, c.framesToEnd) << c.name;
        pipe.Update();
        EXPECT_EQ(pipe.state(), eGeneralPhase::Dead) << c.name;
    }
}

TEST_F(StepPipes, PlacementLimitsAndRefusals) {
    const std::string size = "The ProgressHandler Container Size Can,t Up to 16!!";
    struct Case {
        int y, x;
        bool accepted;
    };
    // Add accepts 0 to 16 for both lane and column. Placing at 16,16 creates the lanes and columns
    // before it too, hence 17 of each.
    for (const Case c : {Case{16, 16, true}, Case{17, 0, false}, Case{0, 17, false},
                         Case{-1, 0, false}, Case{0, -1, false}}) {
        ThreadNetPipe pipe;
        log.clear();
        pipe.Add(c.y, c.x, std::make_shared<ThreadEmpty>());
        EXPECT_EQ(log.errors(), c.accepted ? Lines{} : Lines{size}) << c.y << "," << c.x;
        if (c.accepted) {
            EXPECT_EQ(pipe.LaneCount(), 17);
            EXPECT_EQ(pipe[16]->Count(), 17);
        }
    }

    ThreadNetPipe pipe;
    log.clear();
    // Push stops one short of Add: it fills columns 0 to 15, and the 17th push is refused although
    // Add takes column 16.
    for (int i = 0; i < 16; ++i) pipe.Push(2, std::make_shared<ThreadEmpty>());
    EXPECT_TRUE(log.errors().empty());
    pipe.Push(2, std::make_shared<ThreadEmpty>());
    pipe.Push(17, std::make_shared<ThreadEmpty>());
    EXPECT_EQ(log.errors(), (Lines{size, size}));
    EXPECT_EQ(pipe[2]->Count(), 16);
    EXPECT_EQ((*pipe[2])[15]->x, 15);
    EXPECT_EQ((*pipe[2])[15]->y, 2);
    // Pushing to lane 2 creates lanes up to 2, and the refused push to lane 17 creates none.
    EXPECT_EQ(pipe[3], nullptr);
    EXPECT_EQ((*pipe[2])[16], nullptr);

    log.clear();
    auto first = std::make_shared<ThreadEmpty>();
    pipe.Add(1, 3, first);
    // An occupied position is reported and keeps its first step.
    pipe.Add(1, 3, std::make_shared<ThreadEmpty>());
    EXPECT_EQ(log.errors(), (Lines{"The ProgressHandler X:3Y:1 is exist !"}));
    EXPECT_EQ((*pipe[1])[3]->mHandler, first);

    log.clear();
    pipe.Start();
    pipe.Start();
    EXPECT_EQ(log.errors(), (Lines{"Areadly Start!"}));
}

// The lane is awaited once, however often it lists the barrier, so a single arrival empties the
// waiting list.
TEST_F(StepPipes, ABarrierListedTwiceInOneLaneIsReported) {
    ThreadNetPipe pipe;
    auto lock = std::make_shared<ThreadSyncLock>();
    pipe.Add(0, 0, lock);
    pipe.Add(0, 2, lock);
    pipe.Start();
    EXPECT_EQ(log.errors(), (Lines{"Error! The Thread Index is Repetition"}));
    EXPECT_EQ(lock->waitingLanes(), (std::vector<int>{}));  // lane 0 arrived at column 0
}

TEST_F(StepPipes, ListenersHearTheEndBeforeTheCallbacksWhichRunInOrderOnce) {
    ThreadNetPipe pipe;
    EndListener first("first"), second("second");
    pipe.eventSingle()->AddEventListener(&first);
    pipe.eventSingle()->AddEventListener(&second);
    pipe.AddCallBack([](ThreadNetPipe&) { Trace().push_back("callback 1"); });
    // A null callback is accepted and skipped; the two around it still run in order.
    pipe.AddCallBack(nullptr);
    pipe.AddCallBack([](ThreadNetPipe&) { Trace().push_back("callback 2"); });
    pipe.Push(0, std::make_shared<ThreadEmpty>());
    pipe.Start();
    EXPECT_EQ(RunToDeath(pipe),
              (Lines{"first:end@2", "second:end@2", "callback 1@2", "callback 2@2"}));
    pipe.Update();  // dead: nothing more
    EXPECT_TRUE(Trace().empty());
}

TEST_F(StepPipes, ResetEmptiesTheLanesAndTheTestListingNamesEveryPosition) {
    ThreadNetPipe pipe;
    pipe.Add(0, 1, std::make_shared<ThreadEmpty>());
    pipe.Add(1, 0, std::make_shared<ThreadEmpty>());
    log.clear();
    pipe.Test();
    // The listing goes lane by lane and covers only existing columns: lane 0 has a gap at 0, lane
    // 1 ends after its single step.
    EXPECT_EQ(log.errors(), (Lines{"x:0y:0 has:False", "x:1y:0 has:True", "x:0y:1 has:True"}));

    auto started = std::make_shared<ThreadTimer>(1.0f, false);
    pipe.Add(0, 2, started);
    pipe.Start();
    pipe.Reset();
    EXPECT_EQ(pipe.state(), eGeneralPhase::UnAwake);
    // Reset drops the steps but keeps both lanes; only Destory below removes the lanes and the
    // event source.
    EXPECT_EQ(pipe.LaneCount(), 2);
    EXPECT_EQ(pipe[0]->Count(), 0);
    EXPECT_EQ(started->phase(), eGeneralPhase::Dead);

    pipe.Destory();
    EXPECT_EQ(pipe.LaneCount(), 0);
    EXPECT_EQ(pipe.eventSingle(), nullptr);
    pipe.Update();
    EXPECT_EQ(pipe.state(), eGeneralPhase::Dead);
}

}  // namespace
}  // namespace framework_test
