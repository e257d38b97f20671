/*
 * Measures in frames when delayed actions of Ex run, both on a component and on the game's own
 * routine host. The fixture launches a small game whose static stage holds the MMonoCommon module,
 * then creates a holder object for component routines. Callbacks record the frame number of each
 * call, and tests step the engine until one arrives. A default step is 1/64 s of real time, so one
 * second takes 64 steps at normal time scale. The last fixture launches no game, to show what
 * happens without a host.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/DebugLines.h"
#include "engine/scene/GameObject.h"
#include "framework/core/ex/Ex.h"
#include "framework/core/frame/MMonoCommon.h"
#include "framework/core/stage/StaticStageBase.h"
#include "tests/framework_core/support/FrameworkTest.h"
#include "tests/framework_core/support/TestLauncher.h"

namespace framework_test {

// The static stage of a game that only hosts routines.
class HostStage final : public StaticStageBase {
public:
    HostStage() : StaticStageBase("Static") {}
    void Initialize() override {
        StaticStageBase::Initialize();
        // MMonoCommon is the host for routines started without a component, such as those of
        // delayCallAbs.
        AddModuleHandler(std::make_unique<MMonoCommon>());
    }
    BOOST_DESCRIBE_CLASS(HostStage, (StaticStageBase), (), (), ())
};

namespace {

class HostGame final : public GameManager {
public:
    void Initialize() override {
        GameManager::Initialize();
        AddStaticStage(std::make_unique<HostStage>());
    }
};

// An empty component that serves only as the owner of routines.
class Holder final : public engine::MonoBehaviour {};

using engine::GameObject;
using engine::Time;

class ExDelayTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Set before the launcher component is added, so that the launcher finds a way to make
        // this game.
        TestLauncher::Factory() = [] { return std::make_unique<HostGame>(); };
        GameObject::Create("Launcher")->AddComponent<TestLauncher>();
        Step(2);
        // A fatal failure here also keeps the test body from running, so no test goes on without a
        // host or with a null holder.
        ASSERT_NE(MMonoCommon::instance(), nullptr);
        holder = GameObject::Create("holder")->AddComponent<Holder>();
    }

    // The callback captures the fixture and records every call, so the list shows both when an
    // action ran and whether it ran more than once.
    std::function<void()> Count() {
        return [this] { calls.push_back(Time::frameCount()); };
    }
    // Steps until the first call; the number of frames it took, or -1 past `limit`.
    int FramesUntilCalled(int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            Step();
            if (!calls.empty()) return frame;
        }
        return -1;
    }

    Holder* holder = nullptr;
    std::vector<int> calls;  // the frame of each call
};

TEST_F(ExDelayTest, ScaledDelaysFollowTheTimeScaleAndRealDelaysIgnoreIt) {
    Time::SetTimeScale(0.5f);
    EXPECT_TRUE(Ex::delayCall(holder, 1.0f, Count()).valid());
    // At half scale each step adds 1/128 s of game time, so one second needs 128 steps.
    EXPECT_EQ(FramesUntilCalled(1000), 128);  // 1 s of game time is 2 s of real time

    calls.clear();
    // Game time stands still at scale zero, so only a delay that counts real time can end.
    Time::SetTimeScale(0.0f);
    Ex::fixedDelayCall(holder, 1.0f, Count());
    EXPECT_EQ(FramesUntilCalled(1000), 64);
    // Stepping on proves that the action does not repeat.
    Step(100);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(ExDelayTest, FrameCountdownsRunOnTheHostInRealTime) {
    Ex::delayCallAbs(0.0f, Count());
    EXPECT_EQ(calls.size(), 1u);  // at once, inside the call
    calls.clear();
    Time::SetTimeScale(0.0f);
    Ex::delayCallAbs(0.125f, Count());
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(FramesUntilCalled(100), 8);  // the test before each subtraction

    calls.clear();
    int frame = 0;
    Ex::delayDoWhile<int>(
        3, [&frame](const int& at) { return ++frame >= at; }, Count());
    EXPECT_EQ(FramesUntilCalled(100), 2);  // the third test: at the start, then each frame
    Step(5);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(ExDelayTest, ComponentRoutinesStopWithTheirObjectNotWithTheComponent) {
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    // A routine cannot start on an inactive object: the handle is not valid and the action never
    // runs, even with a delay of zero.
    EXPECT_FALSE(Ex::delayCall(hidden->AddComponent<Holder>(), 0.0f, Count()).valid());
    Step(3);
    EXPECT_TRUE(calls.empty());

    Ex::delayCall(holder, 0.25f, Count());
    holder->SetEnabled(false);  // switching the component off does not stop it
    EXPECT_EQ(FramesUntilCalled(100), 16);

    calls.clear();
    holder->SetEnabled(true);
    Ex::delayCall(holder, 0.25f, Count());
    Ex::fixedDelayCall(holder, 0.25f, Count());
    // Eight steps are half of the 16 that 0.25 s takes, so both delays are still pending when the
    // object is switched off.
    Step(8);
    holder->gameObject()->SetActive(false);
    // Switching the object on again does not revive its routines; the 40 steps that follow are
    // well past their due time.
    holder->gameObject()->SetActive(true);
    Step(40);
    EXPECT_TRUE(calls.empty());
}

// Takes the list by reference, so the caller has to keep it alive until the routine ends.
engine::Routine NestedWaits(std::vector<std::string>& steps) {
    steps.push_back("start " + std::to_string(Time::frameCount()));
    co_await Ex::waitAbs(0.0625f);
    steps.push_back("real " + std::to_string(Time::frameCount()));
    auto note = [&steps] { steps.push_back("scaled " + std::to_string(Time::frameCount())); };
    // Waits for another routine and resumes in the frame in which that one calls its action, so
    // "scaled" and "end" carry the same number. Each wait of 0.0625 s takes 4 steps.
    co_await Ex::coDelayCall(0.0625f, note);
    steps.push_back("end " + std::to_string(Time::frameCount()));
}

TEST_F(ExDelayTest, WaitsNestInsideOtherRoutines) {
    std::vector<std::string> steps;
    const int start = Time::frameCount();
    // The routine runs up to its first wait inside this call, which is why "start" holds the
    // current frame.
    holder->StartCoroutine(NestedWaits(steps));
    Step(20);
    EXPECT_EQ(steps,
              (std::vector<std::string>{
                  "start " + std::to_string(start), "real " + std::to_string(start + 4),
                  "scaled " + std::to_string(start + 8), "end " + std::to_string(start + 8)}));
}

TEST_F(ExDelayTest, DebugLinesAreDrawnEveryFrameUntilTheHostStops) {
    // For these two points a white line ends one unit above the first, at (1, 3, 3), and a yellow
    // one ends at the second. Both are visible before the first step.
    holder->StartCoroutine(Ex::debugLine({1, 2, 3}, {4, 5, 6}));
    for (int frame = 0; frame < 3; ++frame) {
        const auto& lines = engine::DebugLines::Visible();
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].end, engine::Vector3(1, 3, 3));
        EXPECT_EQ(lines[0].color, engine::Color::white);
        EXPECT_EQ(lines[1].end, engine::Vector3(4, 5, 6));
        EXPECT_EQ(lines[1].color, engine::Color::yellow);
        Step();
    }
    holder->gameObject()->SetActive(false);
    // Lines last for one frame, so this step clears those of the last frame once the routine has
    // stopped.
    Step();
    EXPECT_TRUE(engine::DebugLines::Visible().empty());
}

TEST_F(ExDelayTest, RequiredActionsAreReportedWhenDue) {
    Ex::fixedDelayCall(holder, 0.0f, nullptr);
    Ex::delayDoWhile<int>(
        0, [](const int&) { return true; }, nullptr);
    Ex::delayCall(holder, 0.0f, nullptr);  // optional here
    Ex::delayCallAbs(0.0f, nullptr);
    Step(2);
    // The errors come in the order in which the actions fall due. The condition of delayDoWhile is
    // already true when it starts, so it reports before the fixed delay that was started earlier.
    EXPECT_EQ(log.errors(), (std::vector<std::string>{"Ex.delayCallWhile: no action to call",
                                                      "Ex.coFixedDelayCall: no action to call"}));
    log.clear();
    // Unlike a missing action, a null component is reported at once and no routine starts.
    EXPECT_FALSE(Ex::delayCall(nullptr, 1.0f, Count()).valid());
    EXPECT_EQ(log.errors(), (std::vector<std::string>{"Ex.delayCall: the component is null"}));
}

class ExDelayWithoutHostTest : public FrameworkTest {};

TEST_F(ExDelayWithoutHostTest, HostRoutinesNeedAHost) {
    bool called = false;
    // With a host, a zero delay runs the action inside this call. Without one the action is
    // dropped and an error is logged.
    Ex::delayCallAbs(0.0f, [&called] { called = true; });
    EXPECT_FALSE(called);
    EXPECT_EQ(log.errors(),
              (std::vector<std::string>{"Ex.delayCallAbs: there is no routine host"}));
}

}  // namespace
}  // namespace framework_test

CF_REFLECT(framework_test::HostStage);
