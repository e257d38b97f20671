/*
 * Checks a tween that moves one float from a start to an end value and reports each step to a
 * callback with a done flag. Each test starts a tween, advances engine frames and updates it by
 * hand, then compares the collected reports or the current value. Where the 1/16 s frame keeps the
 * arithmetic exact in binary, the checks use EXPECT_EQ.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/utils/tween/ValueTween.h"
#include "tests/framework_utils/tween/TweenFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using Report = std::pair<float, bool>;

class ValueTweenTest : public TweenTest {
protected:
    // Steps the tween `count` times, one frame each.
    void Run(ValueTween& tween, int count) {
        for (int i = 0; i < count; ++i) {
            // The frame must advance first, so that each Update sees the time of a new frame once.
            Step();
            tween.Update();
        }
    }
    Event_ValueCount Record() {
        return [this](float value, bool done) { reports.emplace_back(value, done); };
    }
    // googletest builds a new fixture for each test, so this starts empty; a test that records
    // several tweens clears it between them.
    std::vector<Report> reports;
};

TEST_F(ValueTweenTest, LinearRunReportsEveryStepAndEndsOnce) {
    ValueTween tween;
    tween.Start(0.0f, 10.0f, 0.25f, Record(), EaseType::linear);
    EXPECT_EQ(tween.Value(), 0.0f);
    EXPECT_TRUE(reports.empty());  // nothing before the first step
    Run(tween, 6);
    // 0.25 s is four frames of 2.5 each; the last two of the six Updates must add no report.
    EXPECT_EQ(reports,
              (std::vector<Report>{{2.5f, false}, {5.0f, false}, {7.5f, false}, {10.0f, true}}));
    EXPECT_TRUE(tween.IsEnd());
    EXPECT_EQ(tween.Value(), 10.0f);
}

TEST_F(ValueTweenTest, TinyDurationsAndLongStepsEndAtOnceOnTheEndValue) {
    for (const float duration : {0.0f, 0.0001f, -3.0f}) {
        SCOPED_TRACE(duration);
        reports.clear();
        ValueTween tween;
        tween.Start(0.0f, 10.0f, duration, Record(), EaseType::easeOutQuad);
        // Zero, negative and very short durations are raised to 0.001 s, so the first frame of
        // 0.0625 s already passes the end.
        EXPECT_EQ(tween.mMaxTime, 0.001f);
        Run(tween, 2);
        EXPECT_EQ(reports, (std::vector<Report>{{10.0f, true}}));
    }
    reports.clear();
    ValueTween tween;
    tween.Start(0.0f, 10.0f, 1.0f / 32.0f, Record(), EaseType::linear);
    Run(tween, 1);  // a step twice the duration
    EXPECT_EQ(reports, (std::vector<Report>{{10.0f, true}}));
}

TEST_F(ValueTweenTest, TimeScaleJumpsAndTargetChangesKeepTheProgress) {
    ValueTween tween;
    tween.Start(0.0f, 100.0f, 2.0f, nullptr, EaseType::linear);
    // The scale sets the progress, not a speed: 0.5 of 2 s puts the tween at 1 s, and one frame
    // more gives 100 * 1.0625 / 2 = 53.125.
    tween.SetTimeScale(0.5f);
    Run(tween, 1);
    EXPECT_FLOAT_EQ(tween.Value(), 100.0f * (1.0f + kStep) / 2.0f);
    // A negative scale counts as 0, so one frame later the value is 3.125.
    tween.SetTimeScale(-1.0f);
    Run(tween, 1);
    EXPECT_FLOAT_EQ(tween.Value(), 100.0f * kStep / 2.0f);
    tween.SetTimeScale(1.0f);
    Run(tween, 1);
    EXPECT_TRUE(tween.IsEnd());

    ValueTween target;
    target.Start(0.0f, 10.0f, 1.0f, nullptr, EaseType::linear);
    // One frame short of 0.6, so the Update lands on 0.6; the new target keeps the start at 0 and
    // gives 0.6 * 20 = 12.
    target.SetTimeScale(0.6f - kStep);
    target.SetTarget(20.0f);
    Run(target, 1);
    EXPECT_FLOAT_EQ(target.Value(), 12.0f);
}

TEST_F(ValueTweenTest, UnscaledStepsIgnoreTheTweenScale) {
    TimeMgr::SetDeltaTimeScale(0.0f);
    ValueTween tween;
    tween.Start(0.0f, 1.0f, 0.5f, nullptr, EaseType::linear);
    // No Step is needed: both calls use the frame that SetUp left, whose scaled delta is now 0 and
    // unscaled delta still kStep.
    tween.Update();
    EXPECT_EQ(tween.Value(), 0.0f);
    tween.UnScaleUpdate();
    EXPECT_EQ(tween.Value(), kStep / 0.5f);
}

TEST_F(ValueTweenTest, StopEndsWithoutACallback) {
    ValueTween tween;
    tween.Start(0.0f, 10.0f, 0.25f, Record(), EaseType::linear);
    Run(tween, 1);
    tween.Stop();
    Run(tween, 3);
    EXPECT_EQ(reports, (std::vector<Report>{{2.5f, false}}));
    EXPECT_TRUE(tween.IsEnd());
    EXPECT_EQ(tween.Value(), 2.5f);
}

TEST_F(ValueTweenTest, ACallbackMayRestartItsOwnTween) {
    ValueTween tween;
    int passes = 0;
    std::vector<Report> seen;
    Event_ValueCount loop;
    loop = [&](float value, bool done) {
        seen.emplace_back(value, done);
        // The restart happens inside the final report, so Update must not mark the tween ended
        // after the callback returns. The pass count allows one restart only.
        if (done && ++passes < 2) tween.Start(10.0f, 0.0f, 0.125f, loop, EaseType::linear);
    };
    tween.Start(0.0f, 10.0f, 0.125f, loop, EaseType::linear);
    Run(tween, 6);
    EXPECT_EQ(seen,
              (std::vector<Report>{{5.0f, false}, {10.0f, true}, {5.0f, false}, {0.0f, true}}));
}

TEST_F(ValueTweenTest, AKeyWithoutEquationFallsBackToLinearWithAnError) {
    for (const int key : {32, 40}) {
        SCOPED_TRACE(key);
        testing_support::LogCapture log;
        ValueTween tween;
        tween.Start(0.0f, 10.0f, 0.25f, nullptr, static_cast<EaseType>(key));
        EXPECT_EQ(log.errors(),
                  (std::vector<std::string>{"ValueTween: no easing equation for key " +
                                            std::to_string(key) + "; using linear"}));
        Run(tween, 1);
        EXPECT_EQ(tween.Value(), 2.5f);
    }
}

}  // namespace
