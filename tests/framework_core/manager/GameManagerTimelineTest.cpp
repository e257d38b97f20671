#include "engine/core/Time.h"
#include "engine/loop/PlayerLoop.h"
#include "framework/core/stage/ToolInterface.h"
#include "framework/core/timer/TimeInterface.h"
#include "tests/framework_core/support/GameTimelineTest.h"

namespace framework_test {
namespace {

using Lines = std::vector<std::string>;
using GameManagerTimeline = GameTimelineTest;

TEST_F(GameManagerTimeline, StartsUpThenSetsUpAndStartsTheFirstStageOverTwoFrames) {
    // The creation hook ran when the launcher was added.
    EXPECT_EQ(TakeTrace(), (Lines{"TestGame.Initialize", "Static.Initialize", "Static.A.Initialize",
                                  "Static.Start", "Static.A.Start"}));
    EXPECT_EQ(stages().currentStage(), nullptr);

    Step();  // Start (the first stage is made), then the first update sets it up.
    EXPECT_EQ(TakeTrace(),
              (Lines{"TestGame.Start", "global:Switch:->Game", "global.tick", "Game.Initialize",
                     "Game.A.Initialize", "Game.B.Initialize", "Game.Update"}));
    EXPECT_EQ(stages().currentStage()->state(), eStageState::Wait);

    Step();  // Nothing to load: started and updated. Its tick joins from the next frame.
    EXPECT_EQ(TakeTrace(),
              (Lines{"global.tick", "Game.Start", "Game.A.Start", "Game.B.Start", "Game.Update"}));
    Step();
    EXPECT_EQ(TakeTrace(), (Lines{"global.tick", "Game.tick", "Game.Update"}));
    EXPECT_EQ(ToolInterface::GetStateCurrentStage(), eStageState::Active);
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(GameManagerTimeline, ServicesAreKeptByPriorityAndUniqueSilentlyIgnoringFixedOnes) {
    ServiceManager& services = game().serviceManager();
    services.AddService(eServiceTable::Resource);  // after LocalResource, yet sorted first
    services.AddService(eServiceTable::LocalResource);
    services.AddService(eServiceTable::None);
    services.AddService(eServiceTable::EventBus);
    services.AddService(eServiceTable::Timer);

    EXPECT_EQ(log.errors(), (Lines{"The Service Must Uniqueness! : LocalResource"}));
    ASSERT_EQ(services.services().size(), 2u);
    EXPECT_EQ(services.services()[0]->type(), eServiceTable::Resource);
    EXPECT_EQ(services.services()[1]->type(), eServiceTable::LocalResource);
    EXPECT_EQ(
        ServiceManager::SortServiceByPriority(*services.services()[1], *services.services()[0]), 1);
}

TEST_F(GameManagerTimeline, FocusAndPauseReachTheGlobalBusBeforeTheStageBus) {
    // Before the first stage has its interfaces, only the global bus hears the change.
    TakeTrace();
    engine::PlayerLoop::SendApplicationFocus(false);
    EXPECT_EQ(TakeTrace(), (Lines{"global:Focus:False"}));

    Step(3);
    EventInterface::RegistEventListener(&stageRecorder);
    TakeTrace();
    engine::PlayerLoop::SendApplicationFocus(true);
    engine::PlayerLoop::SendApplicationPause(true);
    EXPECT_EQ(TakeTrace(), (Lines{"global:Focus:True", "stage:Focus:True", "global:Pause:True",
                                  "stage:Pause:True"}));
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(GameManagerTimeline, TheTimerServiceListensOnTheGlobalBusFromItsConstruction) {
    Step(3);
    TakeTrace();
    // A stage's destruction event, even when it comes over the global bus, ends its timer set.
    EventInterface::BroadCastEventGlobal<Event_Stage_Destory>(std::string("Game"));
    Step();
    EXPECT_EQ(TakeTrace(), (Lines{"global:Destory:Game", "global.tick", "Game.Update"}));
}

TEST_F(GameManagerTimeline, SolidTimeIsTheRealTimeBetweenTimerUpdatesIgnoringTimeScale) {
    EXPECT_FLOAT_EQ(TimeInterface::delatSolidTime(), 0.033f);
    engine::Time::SetTimeScale(0.0f);
    SetRealDelta(1.0 / 32.0);
    Step();
    EXPECT_EQ(TimeInterface::delatSolidTime(), 1.0f / 64.0f);  // the first frame's delta
    Step();
    EXPECT_EQ(TimeInterface::delatSolidTime(), 1.0f / 32.0f);
}

}  // namespace
}  // namespace framework_test
