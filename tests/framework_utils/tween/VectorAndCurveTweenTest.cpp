/*
 * Checks the tweens for vectors, for floats shaped by an animation curve, and for values that
 * swing between two ends. Each test starts a tween, then pairs one engine frame with one Update
 * and reads the reports, the value or the status. Durations of 0.125 s and 0.25 s are two and four
 * frames, which keeps the expected fractions simple.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "framework/utils/tween/BreatheTween.h"
#include "framework/utils/tween/ValueAnimationCurveTween.h"
#include "framework/utils/tween/Vector3Tween.h"
#include "tests/framework_utils/tween/TweenFixture.h"

namespace {

using engine::AnimationCurve;
using engine::Keyframe;
using engine::Vector3;

class VectorAndCurveTweenTest : public TweenTest {};

TEST_F(VectorAndCurveTweenTest, VectorTweenReportsTheEndWithAllThreeAxes) {
    Vector3Tween tween;
    tween.Update();  // never started: nothing
    std::vector<std::pair<Vector3, bool>> reports;
    tween.Start(
        {0, 0, 0}, {1, 2, 3}, 0.25f,
        [&](Vector3 value, bool done) { reports.emplace_back(value, done); }, EaseType::linear);
    for (int i = 0; i < 6; ++i) {
        Step();
        tween.Update();
    }
    // Four frames fill 0.25 s; the two further Updates must stay silent.
    ASSERT_EQ(reports.size(), 4u);
    EXPECT_EQ(reports[0], std::make_pair(Vector3(0.25f, 0.5f, 0.75f), false));
    EXPECT_EQ(reports[3], std::make_pair(Vector3(1, 2, 3), true));
    EXPECT_TRUE(tween.mIsEnd);
}

TEST_F(VectorAndCurveTweenTest, VectorTargetChangesTheAxesButNotTheStoredTarget) {
    Vector3Tween tween;
    Vector3 last;
    tween.Start(
        {0, 0, 0}, {1, 1, 1}, 0.125f, [&](Vector3 value, bool) { last = value; }, EaseType::linear);
    tween.SetTarget({2, 4, 8});
    Step();
    tween.Update();
    // Half of the duration has passed, so each axis is at half of the new target: (1, 2, 4).
    EXPECT_EQ(last, Vector3(1, 2, 4));
    // mTarget keeps the value given to Start, so it can't be read as the current goal after
    // SetTarget.
    EXPECT_EQ(tween.mTarget, Vector3(1, 1, 1));
}

TEST_F(VectorAndCurveTweenTest, CurveTweenIsLinearWithoutACurveAndFollowsOne) {
    ValueAnimationCurveTween plain;
    std::vector<std::pair<float, bool>> reports;
    plain.Start(
        0.0f, 8.0f, 0.125f, [&](float value, bool done) { reports.emplace_back(value, done); },
        std::nullopt);
    for (int i = 0; i < 3; ++i) {
        Step();
        plain.Update();
    }
    // Without a curve the progress is used as it is: 8 * 0.5, then 8. The third Update finds the
    // tween finished and reports nothing.
    EXPECT_EQ(reports, (std::vector<std::pair<float, bool>>{{4.0f, false}, {8.0f, true}}));
    EXPECT_EQ(plain.mStatus, SimplemotionStatus::Success);

    // A curve rising above 1 overshoots the end value.
    ValueAnimationCurveTween shaped;
    shaped.Start(0.0f, 10.0f, 0.125f, nullptr,
                 AnimationCurve({Keyframe(0, 0), Keyframe(0.5f, 1.5f), Keyframe(1, 1)}));
    Step();
    shaped.Update();
    // One frame is half of the duration, where the curve has its key of 1.5; the result is not
    // clamped to the end value, so 10 * 1.5 = 15.
    EXPECT_FLOAT_EQ(shaped.value(), 15.0f);
    EXPECT_FLOAT_EQ(shaped.mCurveValue, 1.5f);
}

TEST_F(VectorAndCurveTweenTest, CurveTweenPausesAndContinues) {
    ValueAnimationCurveTween tween;
    tween.Start(0.0f, 1.0f, 0.25f, nullptr, std::nullopt);
    tween.OnContinue();  // running: stays running
    Step();
    tween.Update();
    tween.OnPause();
    // This frame passes while paused, and its time is not caught up later: the value goes on from
    // 0.25 to 0.5, not to 0.75.
    Step();
    tween.Update();
    EXPECT_EQ(tween.value(), 0.25f);
    tween.OnContinue();
    Step();
    tween.Update();
    EXPECT_EQ(tween.value(), 0.5f);
    tween.Stop();
    tween.OnContinue();  // stopped: stays stopped
    EXPECT_EQ(tween.mStatus, SimplemotionStatus::None);
}

TEST_F(VectorAndCurveTweenTest, BreatheTweensTurnAtEachEnd) {
    BreatheTween eased;
    eased.Start(0.0f, 1.0f, 0.125f, EaseType::linear);
    BreatheTweenCure curved;
    curved.Start(0.0f, 1.0f, 0.125f, std::nullopt);
    // Read before any Update, because a tween already stands at the middle value, 0.5, once
    // started.
    std::vector<float> easedValues{eased.Value()}, curvedValues{curved.Value()};
    for (int i = 0; i < 4; ++i) {
        Step();
        eased.Update();
        curved.Update();
        easedValues.push_back(eased.Value());
        curvedValues.push_back(curved.Value());
    }
    // After the middle, each frame lands on the opposite end. Both kinds share one list, since
    // linear easing and a missing curve must give the same motion.
    const std::vector<float> expected = {0.5f, 1.0f, 0.0f, 1.0f, 0.0f};
    EXPECT_EQ(easedValues, expected);
    EXPECT_EQ(curvedValues, expected);
    eased.Stop();
    Step();
    eased.Update();
    // Without the Stop this frame would have swung back to 1.
    EXPECT_EQ(eased.Value(), 0.0f);
}

}  // namespace
