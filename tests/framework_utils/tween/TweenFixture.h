#pragma once
// A fresh engine and TimeMgr for the tweens, with frames of 1/16 s (exact in binary) unless a
// test sets another step.

#include "framework/core/timer/TimeMgr.h"
#include "tests/support/EngineTest.h"

class TweenTest : public testing_support::EngineTest {
protected:
    static constexpr float kStep = 1.0f / 16.0f;

    void SetUp() override {
        EngineTest::SetUp();
        TimeMgr::Reset();
        SetRealDelta(kStep);
        Step(2);  // the first frame runs at the target rate; from the second on, kStep
    }
    void TearDown() override {
        TimeMgr::Reset();
        EngineTest::TearDown();
    }
};
