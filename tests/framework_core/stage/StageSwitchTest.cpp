/*
 * Follows stage switches frame by frame. A test asks for a switch through ToolInterface, plays
 * frames with Step, and compares the lines that stages, modules, timers and event listeners left
 * in one shared trace. TakeTrace hands over the lines gathered so far and starts afresh, so each
 * comparison covers just the calls since the one before. The order of lines is part of what is
 * checked. Refused requests are told apart by the captured log.
 */
#include "engine/reflect/Reflect.h"
#include "framework/core/stage/ToolInterface.h"
#include "framework/core/timer/TimeInterface.h"
#include "tests/framework_core/support/GameTimelineTest.h"

namespace framework_test {

// A stage that waits for one load of its own, finished by the test.
class LoadingStage final : public TraceStage {
public:
    LoadingStage() : TraceStage("Loading") {}
    // The count raised here stays open until a test calls UpResLoadDone, which holds the stage in
    // Wait.
    void StartLoadRes() override { UpResTotalCount(); }
    BOOST_DESCRIBE_CLASS(LoadingStage, (TraceStage), (), (), ())
};

namespace {

using Lines = std::vector<std::string>;

// "Game" is current and active, with the stage recorder on its bus.
class StageSwitch : public GameTimelineTest {
protected:
    void SetUp() override {
        GameTimelineTest::SetUp();
        Step(2);
        // The recorder can be registered only after the steps above, because a stage's event
        // service does not exist before its first step. Trace and log are emptied last, so tests
        // see only their own lines.
        EventInterface::RegistEventListener(&stageRecorder);
        Step();
        TakeTrace();
        log.clear();
    }

    std::string CurrentName() const {
        NormalStageBase* stage = ToolInterface::GetCurrentStage();
        // After a failed switch there may be no current stage, so null gets a name that tests can
        // compare.
        return stage ? stage->stageType() : "(none)";
    }

    // Plays frames until "Game" or another stage just made is active (two frames).
    void SetUpNewStage() { Step(2); }
};

// A replace takes several frames: Quit inside the call, Exit in the next frame, destruction and
// creation in the one after, then Initialize, then Start. Game's timer still ticks in the exit and
// destroy frames, but Game gets no further Update.
TEST_F(StageSwitch, ReplaceQuitsAtOnceExitsNextFrameThenDestroysAndMakesTheNextStage) {
    ToolInterface::SwitchStageGlobal(eStageChangeOp::Replace, "Other");
    EXPECT_EQ(TakeTrace(), (Lines{"Game.Quit", "Game.A.Quit", "Game.B.Quit"}));

    Step();
    EXPECT_EQ(TakeTrace(),
              (Lines{"global.tick", "Game.tick", "Game.Exit", "Game.A.Exit", "Game.B.Exit"}));
    Step();
    EXPECT_EQ(TakeTrace(),
              (Lines{"global.tick", "Game.tick", "Game.Destory", "stage:Destory:Game",
                     "Game.A.Destory", "Game.B.Destory", "global:Switch:Game->Other"}));
    EXPECT_EQ(CurrentName(), "Other");
    EXPECT_EQ(ToolInterface::GetStateCurrentStage(), eStageState::None);

    // Until the new stage's first step its service interfaces do not exist.
    Event_System_OnApplicationFocus focus;
    EventInterface::BroadCastEvent(focus);
    // Neither request has a listener yet, so each logs an error and has no other effect; the null
    // callback is never reached.
    TimeInterface::AddTimer(1.0f, nullptr, 1, false);
    EXPECT_EQ(log.errors(), (Lines{"The Interface:IT_Event_BroadCastEvent has not Listener!",
                                   "The Interface:IT_Timer_AddTimer has not Listener!"}));

    Step();  // Game's timer set ended with it: no Game.tick.
    EXPECT_EQ(TakeTrace(), (Lines{"global.tick", "Other.Initialize", "Other.A.Initialize",
                                  "Other.B.Initialize", "Other.Update"}));
    // Start comes one frame after Initialize, and Update already runs in both frames.
    Step();
    EXPECT_EQ(TakeTrace(), (Lines{"global.tick", "Other.Start", "Other.A.Start", "Other.B.Start",
                                  "Other.Update"}));
}

TEST_F(StageSwitch, ASecondRequestIsRefusedUntilTheSwitchCompletes) {
    ToolInterface::SwitchStageGlobal(eStageChangeOp::Replace, "Other");
    ToolInterface::SwitchStageGlobal(eStageChangeOp::Replace, "Game");
    EXPECT_EQ(log.errors(), (Lines{"Error! The SwitchStage already has Mission!"}));

    // Two frames finish the pending switch and two more make Other active. Both are needed, as a
    // request made before the stage is active is ignored.
    Step(2);
    SetUpNewStage();
    EXPECT_EQ(CurrentName(), "Other");
    log.clear();
    ToolInterface::SwitchStageGlobal(eStageChangeOp::Replace, "Game");
    EXPECT_TRUE(log.errors().empty());
    // Quit shows that the third request was really taken up and not just dropped without a
    // message.
    EXPECT_EQ(stages().currentStage()->state(), eStageState::Quit);
}

TEST_F(StageSwitch, ReplaceAndPushAreIgnoredWhileTheStageIsNotActive) {
    ToolInterface::SwitchStageGlobal(eStageChangeOp::Replace, "Other");
    Step(2);
    SetUpNewStage();
    ToolInterface::SwitchStageGlobal(eStageChangeOp::Replace, "Game");  // Other quits
    TakeTrace();
    Step(2);  // Other is destroyed and a new Game made (state None)
    TakeTrace();
    // The earlier switch has completed, so the "already has Mission" error does not apply. The
    // requests are dropped silently because the new Game is still in state None.
    ToolInterface::SwitchStageGlobal(eStageChangeOp::Replace, "Other");
    ToolInterface::SwitchStageGlobal(eStageChangeOp::Push, "Other");
    ToolInterface::SwitchStageGlobal(eStageChangeOp::None, "Other");
    EXPECT_TRUE(TakeTrace().empty());
    EXPECT_TRUE(log.errors().empty());
    EXPECT_EQ(CurrentName(), "Game");
}

TEST_F(StageSwitch, PushPausesTheStageAndAReplaceBackRecoversItWithItsEventsAndTimers) {
    // Unlike a replace, a push completes inside the call: Game is paused, moved to the back stack,
    // and Other is made without any frame passing.
    ToolInterface::SwitchStageGlobal(eStageChangeOp::Push, "Other");
    // The switch event goes to the stage bus, still the paused stage's.
    EXPECT_EQ(TakeTrace(),
              (Lines{"Game.Pause", "Game.A.Pause", "Game.B.Pause", "stage:Switch:Game->Other"}));
    ASSERT_EQ(stages().backStack().size(), 1u);
    SetUpNewStage();
    EXPECT_EQ(CurrentName(), "Other");

    // The named stage is waiting on the back stack, so it is recovered instead of made anew: the
    // trace shows Recover and no Initialize.
    ToolInterface::SwitchStageGlobal(eStageChangeOp::Replace, "Game");
    Step(2);
    const Lines trace = TakeTrace();
    // Only the last five lines matter here: the end of Other's destruction, then the recovery,
    // then the announcement on the global bus.
    EXPECT_EQ(Lines(trace.end() - 5, trace.end()),
              (Lines{"Other.B.Destory", "Game.Recover", "Game.A.Recover", "Game.B.Recover",
                     "global:Switch:Other->Game"}));
    EXPECT_TRUE(stages().backStack().empty());
    // A recovered stage is active at once and needs none of the two set-up frames of a new one.
    EXPECT_EQ(ToolInterface::GetStateCurrentStage(), eStageState::Active);
    EXPECT_NE(ToolInterface::GetMoudleHandler<ModuleA>(), nullptr);

    // The resumed stage answers its event and timer requests again...
    Event_System_OnApplicationFocus focus;
    focus.isFocus = true;
    EventInterface::BroadCastEvent(focus);
    // With a delay of 0 the timer fires in the next frame, after the tick timers and before the
    // stage's Update.
    TimeInterface::AddTimer(
        0.0f, [](TimeTick&) { Trace().push_back("resumed timer"); }, 1, true);
    EXPECT_EQ(TakeTrace(), (Lines{"stage:Focus:True"}));
    Step();
    EXPECT_EQ(TakeTrace(), (Lines{"global.tick", "Game.tick", "resumed timer", "Game.Update"}));

    // ...and its timer set ends with it.
    ToolInterface::SwitchStageGlobal(eStageChangeOp::Replace, "Other");
    Step(2);
    TakeTrace();
    Step();
    // Neither Game.tick nor any other line of Game's may appear in the frame after its
    // destruction.
    EXPECT_EQ(TakeTrace(), (Lines{"global.tick", "Other.Initialize", "Other.A.Initialize",
                                  "Other.B.Initialize", "Other.Update"}));
    EXPECT_TRUE(log.errors().empty());
}

// The missing name is logged and Game is not paused, yet the switch event still goes out, with
// Game as both old and new stage.
TEST_F(StageSwitch, PushWithAnEmptyNameKeepsTheStageAndStillAnnouncesIt) {
    ToolInterface::SwitchStageGlobal(eStageChangeOp::Push, "");
    EXPECT_EQ(log.errors(), (Lines{"Error! The Next Stage is None!"}));
    EXPECT_EQ(TakeTrace(), (Lines{"stage:Switch:Game->Game"}));
    EXPECT_EQ(CurrentName(), "Game");
    EXPECT_EQ(ToolInterface::GetStateCurrentStage(), eStageState::Active);
}

TEST_F(StageSwitch, AnUnknownNameLeavesNoStageAndTheNextRequestIsCarriedOutAtOnce) {
    ToolInterface::SwitchStageGlobal(eStageChangeOp::Replace, "Nowhere");
    // The name is looked up only when the next stage is due, after Game has quit and been
    // destroyed, so the error leaves no stage to fall back on.
    Step(2);
    EXPECT_EQ(log.errors(), (Lines{"The Stage is Not Exist!!"}));
    EXPECT_EQ(CurrentName(), "(none)");
    TakeTrace();

    ToolInterface::SwitchStageGlobal(eStageChangeOp::Replace, "Other");
    // With no stage to quit, the replace finishes inside the call, and the event carries an empty
    // old name.
    EXPECT_EQ(TakeTrace(), (Lines{"global:Switch:->Other"}));
    EXPECT_EQ(CurrentName(), "Other");
}

TEST_F(StageSwitch, WithoutACurrentStageAPushRecoversTheNamedStageFromTheBackStack) {
    ToolInterface::SwitchStageGlobal(eStageChangeOp::Push, "Other");
    SetUpNewStage();
    // Game stays on the back stack when Other fails to be replaced: a stacked stage comes back
    // only when it is asked for by name.
    ToolInterface::SwitchStageGlobal(eStageChangeOp::Replace, "Nowhere");
    Step(2);
    ASSERT_EQ(CurrentName(), "(none)");
    ASSERT_EQ(stages().backStack().size(), 1u);
    TakeTrace();

    ToolInterface::SwitchStageGlobal(eStageChangeOp::Push, "Game");
    EXPECT_EQ(TakeTrace(),
              (Lines{"Game.Recover", "Game.A.Recover", "Game.B.Recover", "global:Switch:->Game"}));
    EXPECT_EQ(CurrentName(), "Game");
    EXPECT_TRUE(stages().backStack().empty());
}

TEST_F(StageSwitch, ForceClearsTheBackStackThenReplacesTheCurrentStage) {
    ToolInterface::SwitchStageGlobal(eStageChangeOp::Push, "Other");
    SetUpNewStage();
    TakeTrace();

    ToolInterface::SwitchStageGlobal(eStageChangeOp::Force, "Game");
    // The paused Game is destroyed inside the call, before Other even quits.
    EXPECT_EQ(TakeTrace(), (Lines{"Game.Destory", "Game.A.Destory", "Game.B.Destory", "Other.Quit",
                                  "Other.A.Quit", "Other.B.Quit"}));
    EXPECT_TRUE(stages().backStack().empty());
    Step(2);
    // This Game is a new object, since the stacked one is gone, so it needs the two set-up frames
    // before it accepts a request.
    EXPECT_EQ(CurrentName(), "Game");
    SetUpNewStage();
    // The forced switch completed: later requests are accepted.
    ToolInterface::SwitchStageGlobal(eStageChangeOp::Replace, "Other");
    EXPECT_TRUE(log.errors().empty());
    EXPECT_EQ(stages().currentStage()->state(), eStageState::Quit);
}

// The lookup does not go by inheritance: asking for TraceModule or DerivedModuleA gives null. The
// global variant searches the static stage's own handlers, so ModuleA exists there as a separate
// object and ModuleB is not found.
TEST_F(StageSwitch, ModuleHandlersAreFoundByExactClass) {
    NormalStageBase* game = stages().currentStage();
    EXPECT_EQ(ToolInterface::GetMoudleHandler<ModuleA>(), game->moduleHandlers()[0].get());
    EXPECT_EQ(ToolInterface::GetMoudleHandler<ModuleB>(), game->moduleHandlers()[1].get());
    EXPECT_EQ(ToolInterface::GetMoudleHandler<TraceModule>(), nullptr);
    EXPECT_EQ(ToolInterface::GetMoudleHandler<DerivedModuleA>(), nullptr);
    EXPECT_EQ(ToolInterface::GetGlobleMoudleHandler<ModuleA>(),
              stages().staticStage()->moduleHandlers()[0].get());
    EXPECT_EQ(ToolInterface::GetGlobleMoudleHandler<ModuleB>(), nullptr);
}

TEST_F(StageSwitch, AStageWithLoadsWaitsUntilTheyAreDoneAndStartsOnTheNextStep) {
    stages().RegisterStage<LoadingStage>("Loading");
    ToolInterface::SwitchStageGlobal(eStageChangeOp::Replace, "Loading");
    Step(3);  // exit, destroy and make, set up
    ASSERT_EQ(CurrentName(), "Loading");
    // However many frames pass, the stage stays in Wait while its load is open.
    Step(3);
    EXPECT_EQ(stages().currentStage()->state(), eStageState::Wait);
    TakeTrace();
    // Reporting the load as done does not start the stage by itself; Start follows in the next
    // frame, after the global timer.
    stages().currentStage()->UpResLoadDone();
    Step();
    EXPECT_EQ(TakeTrace(), (Lines{"global.tick", "Loading.Start", "Loading.A.Start",
                                  "Loading.B.Start", "Loading.Update"}));
}

// Registration with the stage manager, outside the frame loop.
class StageRegistration : public FrameworkTest {};

TEST_F(StageRegistration, ADerivedStageAnswersItsRequestsAsSoonAsItIsMade) {
    TestGame game;
    game.Awake();
    // Before the first stage is started, the state reported is the static stage's; afterwards it
    // is that of the new stage, still None.
    EXPECT_EQ(ToolInterface::GetStateCurrentStage(), eStageState::Active);  // the static stage
    game.Start();
    IT_Test_AskGameStage ask;
    // No frame has run yet, so this answer does not depend on the stage's Initialize, unlike the
    // event and timer services.
    Interface::Call(ask);
    EXPECT_EQ(ask.rAnswer, "Game answers");
    EXPECT_EQ(ToolInterface::GetStateCurrentStage(), eStageState::None);
}

TEST_F(StageRegistration, DuplicatesAndStagesThatCannotBeMadeAreRefused) {
    TestGame game;
    game.Awake();
    StatgeManager& stages = game.stageManager();
    stages.RegisterStage<OtherStage>("Game");
    stages.AddStaticStage(std::make_unique<TestStaticStage>());
    stages.RegisterStage<NamedOnlyStage>("Named");
    // The name is registered, but the object cannot be constructed. The current stage stays null,
    // which is why the later StartFirstStage can still succeed.
    stages.StartFirstStage("Named");
    EXPECT_EQ(log.errors(),
              (Lines{"The Stage Have Exist!Can,t Register!", "The StaticStage Must Uniqueness!",
                     "Reflection :Can,t Find Constructor In framework_test.NamedOnlyStage"}));
    EXPECT_EQ(stages.currentStage(), nullptr);
    log.clear();
    stages.StartFirstStage("Game");
    EXPECT_EQ(stages.currentStage()->stageType(), "Game");
    stages.StartFirstStage("Other");  // a stage is current: nothing, no message
    EXPECT_EQ(stages.currentStage()->stageType(), "Game");
    EXPECT_TRUE(log.errors().empty());
}

}  // namespace
}  // namespace framework_test

// Stages are made through reflection, which logs an error when it finds no constructor for the
// class, as NamedOnlyStage shows.
CF_REFLECT(framework_test::LoadingStage);
