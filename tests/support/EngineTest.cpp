#include "tests/support/EngineTest.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/loop/PlayerLoop.h"

namespace testing_support {

void EngineTest::SetUp() {
    engine::PlayerLoop::Reset();
    // What only the picture needs is kept, as in a game that draws; a test of the headless
    // frame says so.
    engine::Application::SetHeadless(false);
    clock_ = std::make_shared<engine::ManualClock>();
    engine::PlayerLoop::SetClock(clock_);
    // The first frame's delta is one frame at the target rate: make it match the fixed step.
    engine::Time::SetTargetFrameRate(64);
}

void EngineTest::TearDown() {
    engine::PlayerLoop::Reset();
}

void EngineTest::Leap(double seconds) {
    if (engine::Time::frameCount() == 0) Step();
    const float maximum = engine::Time::maximumDeltaTime();
    engine::Time::SetMaximumDeltaTime(static_cast<float>(seconds));
    clock_->Advance(seconds);
    engine::PlayerLoop::RunFrame();
    engine::Time::SetMaximumDeltaTime(maximum);
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        clock_->Advance(realDelta_);
        engine::PlayerLoop::RunFrame();
    }
}

}  // namespace testing_support
