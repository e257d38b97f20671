#include <gtest/gtest.h>

#include "framework/core/pipe/ThreadSteps.h"
#include "framework/core/stage/ToolInterface.h"
#include "framework/core/timer/TimeInterface.h"
#include "tests/framework_core/support/GameTimelineTest.h"

namespace framework_test {
namespace {

using Lines = std::vector<std::string>;

// Step pipes handed out by the timer sets, under the frame loop with "Game" active.
class PipesOnTimerSets : public GameTimelineTest {
protected:
    void SetUp() override {
        GameTimelineTest::SetUp();
        Step(3);
        TakeTrace();
    }
    // Lines written by the pipes' steps, as "<line>@<frame>", other trace lines left out.
    Lines Run(int frames, const std::string& prefix) {
        Lines at;
        for (int frame = 1; frame <= frames; ++frame) {
            Step();
            for (const std::string& line : TakeTrace())
                if (line.starts_with(prefix)) at.push_back(line + "@" + std::to_string(frame));
        }
        return at;
    }
    static ThreadStep Note(const std::string& text) {
        return std::make_shared<ThreadSingleMethod>([text] { Trace().push_back(text); });
    }
};

TEST_F(PipesOnTimerSets, APipeFromEitherSetAdvancesEachFrameAndIsDroppedWhenDead) {
    std::shared_ptr<ThreadNetPipe> stagePipe = TimeInterface::GetThreadPipe();
    std::shared_ptr<ThreadNetPipe> globalPipe = TimeInterface::GetThreadPipeStatic();
    ASSERT_TRUE(stagePipe);
    ASSERT_TRUE(globalPipe);
    ASSERT_NE(stagePipe, globalPipe);
    for (const auto& [pipe, name] : {std::pair{stagePipe, std::string("pipe:stage")},
                                     std::pair{globalPipe, std::string("pipe:global")}}) {
        pipe->Push(0, Note(name + " a"));
        pipe->Push(0, Note(name + " b"));
        pipe->AddCallBack([name](ThreadNetPipe&) { Trace().push_back(name + " done"); });
        pipe->Start();
    }
    // Each frame the global set runs before the stage's; the second step starts in the update
    // that sees the first ended.
    EXPECT_EQ(Run(6, "pipe:"),
              (Lines{"pipe:stage a@1", "pipe:global a@1", "pipe:global b@2", "pipe:stage b@2",
                     "pipe:global done@5", "pipe:stage done@5"}));
    EXPECT_EQ(globalPipe->state(), eGeneralPhase::Dead);
    EXPECT_EQ(globalPipe->LaneCount(), 0);  // destroyed by its set
    EXPECT_EQ(stagePipe->state(), eGeneralPhase::Dead);
}

TEST_F(PipesOnTimerSets, AStagePipeEndsWithItsStageAndTheGlobalOneRunsOn) {
    std::shared_ptr<ThreadNetPipe> stagePipe = TimeInterface::GetThreadPipe();
    std::shared_ptr<ThreadNetPipe> globalPipe = TimeInterface::GetThreadPipeStatic();
    for (const auto& pipe : {stagePipe, globalPipe}) {
        pipe->Push(0, std::make_shared<ThreadExtendMethod>(nullptr, [] { return false; }));
        pipe->Start();
    }
    Step(2);
    ToolInterface::SwitchStageGlobal(eStageChangeOp::Replace, "Other");
    Step(2);  // "Game" is destroyed
    EXPECT_EQ(stagePipe->state(), eGeneralPhase::Dead);
    EXPECT_EQ(stagePipe->LaneCount(), 0);
    EXPECT_EQ(globalPipe->state(), eGeneralPhase::Start);

    // Between the old stage's end and the new one's first step no set answers for the stage.
    log.clear();
    EXPECT_EQ(TimeInterface::GetThreadPipe(), nullptr);
    EXPECT_EQ(log.errors(), (Lines{"The Interface:IT_Timer_AddThreadPipe has not Listener!"}));
}

TEST_F(PipesOnTimerSets, TheStageTakesProgressQueueTasksWithoutRunningThem) {
    bool ran = false;
    auto task = std::make_shared<TaskActionCallBack>([&] { ran = true; });
    ToolInterface::AddPHQToCurrentStage(eStageState::Active, task);
    Step(3);
    EXPECT_FALSE(ran);
    EXPECT_EQ(task->phase(), eGeneralPhase::None);
    EXPECT_TRUE(log.errors().empty());
}

}  // namespace
}  // namespace framework_test
