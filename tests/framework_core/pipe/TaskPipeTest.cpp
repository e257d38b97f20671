#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "framework/core/pipe/TaskPipe.h"
#include "framework/core/timer/TimedSteps.h"
#include "tests/framework_core/pipe/PipeFixture.h"

namespace framework_test {
namespace {

using Lines = std::vector<std::string>;

class TaskPipes : public PipeTest {
protected:
    // Steps the engine one frame and the pipe once; writes "u<n>" first.
    void Frame(TaskPipe& pipe, int n) {
        Step();
        Trace().push_back("u" + std::to_string(n));
        pipe.Update();
    }
};

// A step that writes its phase operations into the trace and ends at its second update.
class JournalTask final : public TaskBase {
public:
    void Initialize() override {
        TaskBase::Initialize();
        Trace().push_back("init");
    }
    void Start() override {
        TaskBase::Start();
        Trace().push_back("start");
    }
    void Update() override {
        Trace().push_back("update");
        if (++mUpdates == 2) End();
    }
    void Destory() override {
        TaskBase::Destory();
        Trace().push_back("destory");
    }

private:
    int mUpdates = 0;
};

TEST_F(TaskPipes, QueuedTasksRunOneAtATimeThroughTheirPhasesAndTheEndIsReported) {
    TaskPipe pipe;
    EndListener listener("pipe");
    pipe.eventSingle()->AddEventListener(&listener);

    auto action = std::make_shared<TaskActionCallBack>([] { Trace().push_back("action"); });
    auto journal = std::make_shared<JournalTask>();
    pipe.Push(action);
    pipe.Push(journal);
    pipe.Push(nullptr);  // ignored
    EXPECT_EQ(pipe.Count(), 2);
    EXPECT_EQ(action->phase(), eGeneralPhase::UnAwake);
    EXPECT_EQ(pipe[2], nullptr);
    EXPECT_EQ(pipe[-1], nullptr);

    for (int n = 1; n <= 7; ++n) Frame(pipe, n);
    EXPECT_EQ(Trace(), (Lines{"init", "u1", "action", "u2", "u3", "start", "u4", "update", "u5",
                              "update", "u6", "destory", "pipe:end", "u7", "pipe:end"}));
    EXPECT_EQ(action->phase(), eGeneralPhase::Dead);
    EXPECT_TRUE(pipe.IsEnd());

    // A later push does not clear the end mark; the pipe works the new task off.
    pipe.Push(std::make_shared<TaskCustom>());  // no condition: ends at its first update
    EXPECT_TRUE(pipe.IsEnd());
    Trace().clear();
    for (int n = 1; n <= 3; ++n) Frame(pipe, n);
    EXPECT_EQ(Trace(), (Lines{"u1", "u2", "u3", "pipe:end"}));
}

TEST_F(TaskPipes, ATimerTaskCountsScaledTimeFromTheUpdateAfterItsStart) {
    // 1/64 s frames: a 0.25 s timer needs 16 of its own updates.
    TaskPipe pipe;
    EndListener listener("pipe");
    pipe.eventSingle()->AddEventListener(&listener);
    pipe.Push(std::make_shared<TaskActionCallBack>([] { Trace().push_back("action"); }));
    auto timer = std::make_shared<TaskTimer>(0.25f);
    pipe.Push(timer);

    std::vector<int> endAt;
    int endedAt = 0;
    for (int n = 1; n <= 24; ++n) {
        Step();
        pipe.Update();
        if (!endedAt && timer->phase() == eGeneralPhase::End) endedAt = n;
        for (const std::string& line : Trace())
            if (line == "pipe:end") endAt.push_back(n);
        Trace().clear();
    }
    // 1 runs the action, 2 removes it, 3 starts the timer, 4 .. 19 count 16 frames.
    EXPECT_EQ(endedAt, 19);
    EXPECT_EQ(timer->phase(), eGeneralPhase::Dead);
    EXPECT_EQ(endAt.front(), 20);

    // Scaled time: with the time scale at 0 a timer never ends.
    engine::Time::SetTimeScale(0.0f);
    auto frozen = std::make_shared<TaskTimer>(0.01f);
    pipe.Push(frozen);
    for (int n = 0; n < 10; ++n) {
        Step();
        pipe.Update();
    }
    EXPECT_EQ(frozen->phase(), eGeneralPhase::Start);
}

TEST_F(TaskPipes, ConditionTasksWaitForTheirConditionAndOtherPhasesHoldTheQueue) {
    TaskPipe pipe;
    bool ready = false;
    auto waiting = std::make_shared<TaskCustom>([&] { return ready; });
    pipe.Push(waiting);
    for (int n = 0; n < 5; ++n) pipe.Update();
    EXPECT_EQ(waiting->phase(), eGeneralPhase::Start);
    ready = true;
    pipe.Update();
    EXPECT_EQ(waiting->phase(), eGeneralPhase::End);
    pipe.Update();
    EXPECT_EQ(pipe.Count(), 0);

    // A task left in a phase of its own blocks the queue.
    class Paused final : public TaskBase {
    public:
        void Start() override { mGeneralPhase = eGeneralPhase::Pause; }
    };
    auto paused = std::make_shared<Paused>();
    pipe.Push(paused);
    pipe.Push(std::make_shared<TaskCustom>());
    for (int n = 0; n < 5; ++n) pipe.Update();
    EXPECT_EQ(pipe.Count(), 2);
    EXPECT_EQ(pipe[0], paused.get());
}

TEST_F(TaskPipes, AnEmptyPipeReportsItsEndAtEveryUpdateUntilDestroyed) {
    TaskPipe pipe;
    EndListener listener("pipe");
    pipe.eventSingle()->AddEventListener(&listener);
    EXPECT_FALSE(pipe.IsEnd());
    pipe.Update();
    pipe.Update();
    EXPECT_EQ(Trace(), (Lines{"pipe:end", "pipe:end"}));
    EXPECT_TRUE(pipe.IsEnd());
    pipe.Destory();
    EXPECT_EQ(pipe.eventSingle(), nullptr);
    pipe.Update();  // nothing left to tell
    EXPECT_EQ(Trace().size(), 2u);
}

}  // namespace
}  // namespace framework_test
