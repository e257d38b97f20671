#pragma once
// A test fixture that gives each test a fresh engine driven by a manual clock: Step(n) runs n
// frames of `realDelta` real seconds each (1/64 s by default, exact in binary). The scaled clock
// follows Time::SetTimeScale; the real one follows SetRealDelta. The engine is not headless
// (Application::SetHeadless(false)): particles, trails and the other things only a picture needs
// run as in a game that draws, unless the test sets headless itself.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Clock.h"

namespace testing_support {

class EngineTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 64.0;

    void SetUp() override;
    void TearDown() override;

    void Step(int frames = 1);
    // One frame `seconds` long on both clocks, the maximum delta lifted for it, to start a test
    // late in a long run (after a first ordinary frame, whose length is fixed).
    void Leap(double seconds);
    void SetRealDelta(double seconds) { realDelta_ = seconds; }
    engine::ManualClock& clock() { return *clock_; }

private:
    std::shared_ptr<engine::ManualClock> clock_;
    double realDelta_ = kFrame;
};

}  // namespace testing_support
