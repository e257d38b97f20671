#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/ShakeTween.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::ShakeSettings;
using engine::ShakeTween;
using engine::Vector3;

// A camera's aim offset shaken as the fight camera shakes it, read and written through a field.
class ShakeTweenTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::PresentationRandom::InitState(7);
    }

    std::shared_ptr<ShakeTween> Shake(ShakeSettings settings) {
        auto shake = ShakeTween::Start([this] { return offset; },
                                       [this](Vector3 value) { offset = value; }, settings);
        shake->OnComplete([this] { ++completions; });
        return shake;
    }

    Vector3 offset;
    int completions = 0;
};

struct ScaledRun {
    float timeScale;
    int framesToEnd;  // of 1/64 s, for half a second of scaled time
};

class ShakeOnScaledTime : public ShakeTweenTest, public testing::WithParamInterface<ScaledRun> {};

TEST_P(ShakeOnScaledTime, StaysWithinItsStrengthAndReturnsToZeroWhenItsTimeIsUp) {
    engine::Time::SetTimeScale(GetParam().timeScale);
    auto shake = Shake({.duration = 0.5f,
                        .strength = {1, 2, 0},
                        .vibrato = 18,
                        .randomness = 180.0f,
                        .fadeOut = true});
    EXPECT_EQ(offset, Vector3::zero);  // nothing moves before the next frame
    Vector3 largest;
    for (int frame = 1; frame < GetParam().framesToEnd; ++frame) {
        Step();
        SCOPED_TRACE(frame);
        EXPECT_LE(std::abs(offset.x), 1.0f + 1e-5f);
        EXPECT_LE(std::abs(offset.y), 2.0f + 1e-5f);
        EXPECT_EQ(offset.z, 0.0f);
        largest = Vector3::Max(largest, Vector3(std::abs(offset.x), std::abs(offset.y), 0));
        ASSERT_TRUE(shake->isActive());
    }
    EXPECT_GT(largest.magnitude(), 0.5f) << "it hardly shook";
    EXPECT_EQ(completions, 0);
    Step();
    EXPECT_EQ(offset, Vector3::zero);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(shake->isActive());
    Step(4);
    EXPECT_EQ(completions, 1);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, ShakeOnScaledTime,
                         testing::Values(ScaledRun{1.0f, 32}, ScaledRun{0.5f, 64},
                                         ScaledRun{2.0f, 16}));

TEST_F(ShakeTweenTest, AKillLeavesTheOffsetWhereItWasAndACompletingKillEndsAtTheStart) {
    auto shake = Shake({.duration = 1.0f, .strength = {1, 1, 1}, .vibrato = 10});
    Step(5);
    const Vector3 shaken = offset;
    ASSERT_NE(shaken, Vector3::zero);
    shake->Kill();
    EXPECT_FALSE(shake->isActive());
    Step(70);
    EXPECT_EQ(offset, shaken);
    EXPECT_EQ(completions, 0);
    shake->Kill(true);  // already dead: nothing
    EXPECT_EQ(completions, 0);

    // A new shake starts from where the last one was left, as the camera's restart does after
    // setting the offset to zero; dropping the handle does not stop it.
    offset = Vector3::zero;
    Shake({.duration = 1.0f, .strength = {1, 1, 1}, .vibrato = 10});
    auto completing = Shake({.duration = 1.0f, .strength = {1, 1, 1}, .vibrato = 10});
    Step(5);
    completing->Kill(true);
    EXPECT_EQ(offset, Vector3::zero);
    EXPECT_EQ(completions, 1);
    Step(70);
    EXPECT_EQ(completions, 2);  // the first of the two ran to its end
}

TEST_F(ShakeTweenTest, FadeOutShrinksEachTurnAndNoRandomnessSwingsStraightBack) {
    for (const bool fadeOut : {true, false}) {
        SCOPED_TRACE(fadeOut);
        auto shake = Shake({.duration = 1.0f,
                            .strength = {1, 1, 1},
                            .vibrato = 8,
                            .randomness = 0,
                            .fadeOut = fadeOut});
        for (int k = 0; k < 7; ++k) {
            const Vector3 at = shake->OffsetAt(static_cast<float>(k + 1) / 8.0f);
            EXPECT_NEAR(at.magnitude(), fadeOut ? 1.0f - static_cast<float>(k) / 8.0f : 1.0f,
                        1e-5f);
            const Vector3 next = shake->OffsetAt(static_cast<float>(k + 2) / 8.0f);
            if (k < 6) {
                EXPECT_NEAR(Vector3::Angle(at, next), 180.0f, 0.1f);
            }
        }
        EXPECT_EQ(shake->OffsetAt(1.0f), Vector3::zero);
        shake->Kill();
    }
}

// A shake only shows: its directions come from the presentation generator, whose seed repeats
// it, and the game's generator gives the same draws as if nothing had shaken.
TEST_F(ShakeTweenTest, TheEasingCurveMapsTimeOntoThePathAndTheSeedRepeatsIt) {
    engine::Random::InitState(3);
    const float gameDraw = engine::Random::value();
    engine::Random::InitState(3);
    std::vector<Vector3> first;
    for (int run = 0; run < 2; ++run) {
        engine::PresentationRandom::InitState(99);
        offset = Vector3::zero;  // the first run's kill left it where it was
        auto shake = Shake({.duration = 1.0f, .strength = {1, 1, 1}, .vibrato = 10});
        // Holds the first half of the time at the start of the path, then runs it all.
        shake->SetEase(engine::AnimationCurve({{0.0f, 0.0f}, {0.5f, 0.0f}, {1.0f, 1.0f}}));
        std::vector<Vector3> seen;
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            seen.push_back(offset);
        }
        EXPECT_EQ(seen[20], Vector3::zero);
        EXPECT_NE(seen[50], Vector3::zero);
        if (run == 0) first = seen;
        EXPECT_EQ(seen, first);
        shake->Kill();
    }
    EXPECT_EQ(engine::Random::value(), gameDraw);
}

}  // namespace
