#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Time;

struct StepCounter : engine::MonoBehaviour {
    int fixedSteps = 0;
    float fixedDelta = 0.0f;
    void FixedUpdate() override {
        ++fixedSteps;
        fixedDelta = Time::deltaTime();
    }
};

class FrameTime : public testing_support::EngineTest {};

TEST_F(FrameTime, DeltasFollowTheClockTheScaleAndTheCap) {
    Step();
    EXPECT_EQ(Time::frameCount(), 1);
    EXPECT_EQ(Time::deltaTime(), 1.0f / 64.0f);  // the first frame: one frame at the target rate

    Time::SetTimeScale(2.0f);
    Step();
    EXPECT_EQ(Time::unscaledDeltaTime(), 1.0f / 64.0f);
    EXPECT_EQ(Time::deltaTime(), 2.0f / 64.0f);
    EXPECT_EQ(Time::time(), 3.0f / 64.0f);
    EXPECT_EQ(Time::unscaledTime(), 2.0f / 64.0f);

    SetRealDelta(2.0);  // a stall: the scaled delta is capped at a third of a second
    Step();
    EXPECT_EQ(Time::unscaledDeltaTime(), 2.0f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 2.0f / 3.0f);

    testing_support::LogCapture log;
    Time::SetTimeScale(-1.0f);
    EXPECT_EQ(Time::timeScale(), 2.0f);
    EXPECT_EQ(log.errors().size(), 1u);
}

TEST_F(FrameTime, FixedStepsFollowTheScaledAccumulatorAtMostEightAFrame) {
    auto* counter = engine::GameObject::Create("counter")->AddComponent<StepCounter>();
    Step();  // starts the counter; the first frame's 1/64 s is below one fixed step
    EXPECT_EQ(counter->fixedSteps, 0);
    Step(63);  // one second in all: 50 fixed steps of 0.02 s, less the one before Start
    EXPECT_GE(counter->fixedSteps, 48);
    EXPECT_LE(counter->fixedSteps, 50);
    EXPECT_EQ(counter->fixedDelta, 0.02f);

    counter->fixedSteps = 0;
    SetRealDelta(10.0);
    Step();
    EXPECT_EQ(counter->fixedSteps, 8);
}

}  // namespace
