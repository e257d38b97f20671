#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/core/Random.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using engine::Random;
using testing_support::ScriptedRandom;

class RandomTest : public testing::Test {
protected:
    void SetUp() override { Random::InitState(12345u); }
};

struct IntRangeCase {
    engine::ScriptedDraw scripted;
    int a, b;
    int expected;
};

class RandomIntRange : public testing::TestWithParam<IntRangeCase> {};

TEST_P(RandomIntRange, MapsScriptedValuesIntoHalfOpenRange) {
    const IntRangeCase c = GetParam();
    ScriptedRandom scripted({c.scripted});
    EXPECT_EQ(Random::Range(c.a, c.b), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RandomIntRange,
    testing::Values(IntRangeCase{0.0f, 0, 10, 0}, IntRangeCase{1.0f, 0, 10, 9},
                    IntRangeCase{0.5f, 0, 10, 5}, IntRangeCase{0.0999f, 0, 10, 0},
                    IntRangeCase{0.1f, 0, 10, 1}, IntRangeCase{0.75f, -4, 4, 2},
                    IntRangeCase{1.0f, INT_MIN, INT_MAX, INT_MAX - 1},      // span beyond int
                    IntRangeCase{7, 0, 10, 7}, IntRangeCase{12, 0, 10, 9},  // ints are results
                    IntRangeCase{-3, 0, 10, 0}));

TEST(RandomRange, EmptyOrReversedIntRangeGivesTheLowerEndWithoutDrawing) {
    ScriptedRandom scripted({0.9f});
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(scripted.remaining(), 1u);
}

struct FloatRangeCase {
    engine::ScriptedDraw scripted;
    float a, b;
    float expected;
};

class RandomFloatRange : public testing::TestWithParam<FloatRangeCase> {};

TEST_P(RandomFloatRange, ReachesBothEndsExactlyInEitherOrder) {
    const FloatRangeCase c = GetParam();
    ScriptedRandom scripted({c.scripted});
    EXPECT_EQ(Random::Range(c.a, c.b), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RandomFloatRange,
    // a + (b - a)·1 misses b for these ends by rounding; the top end must still be exact.
    testing::Values(FloatRangeCase{1.0f, 1.1f, 3.3f, 3.3f}, FloatRangeCase{1.0f, -0.3f, 0.1f, 0.1f},
                    FloatRangeCase{0.0f, -0.3f, 0.1f, -0.3f},
                    FloatRangeCase{0.5f, 2.0f, 4.0f, 3.0f},
                    FloatRangeCase{0.0f, 4.0f, 2.0f, 4.0f},  // reversed: lerp from a to b
                    FloatRangeCase{1.0f, 4.0f, 2.0f, 2.0f}, FloatRangeCase{0.25f, 4.0f, 2.0f, 3.5f},
                    FloatRangeCase{0.3f, 3.0f, 3.0f, 3.0f},  // empty range
                    FloatRangeCase{1.5f, 0.0f, 1.0f, 1.0f},  // units clamp to [0, 1]
                    FloatRangeCase{3, 0.0f, 10.0f, 3.0f},    // ints are results
                    FloatRangeCase{30, 10.0f, 0.0f, 10.0f}));

TEST_F(RandomTest, DrawsStayInTheirRanges) {
    for (int i = 0; i < 2000; ++i) {
        const int n = Random::Range(-3, 4);
        ASSERT_GE(n, -3);
        ASSERT_LT(n, 4);
        const float f = Random::Range(-1.5f, 2.5f);
        ASSERT_GE(f, -1.5f);
        ASSERT_LE(f, 2.5f);
        const float u = Random::value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
        ASSERT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.0f + 1e-6f);
        ASSERT_LE(Random::insideUnitSphere().sqrMagnitude(), 1.0f + 1e-6f);
        ASSERT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-5f);
    }
}

TEST_F(RandomTest, IntRangeCoversEveryValue) {
    std::vector<int> counts(6, 0);
    for (int i = 0; i < 600; ++i) ++counts[Random::Range(0, 6)];
    for (int count : counts) EXPECT_GT(count, 50);
}

TEST(RandomSeed, TheSameSeedGivesTheSameSequence) {
    auto sequence = [] {
        std::vector<float> values;
        for (int i = 0; i < 20; ++i) {
            values.push_back(static_cast<float>(Random::Range(0, 1000)));
            values.push_back(Random::value());
            values.push_back(Random::Range(-5.0f, 5.0f));
            values.push_back(Random::onUnitSphere().z);
        }
        return values;
    };
    Random::InitState(42u);
    const std::vector<float> first = sequence();
    Random::InitState(42u);
    EXPECT_EQ(sequence(), first);
    Random::InitState(43u);
    EXPECT_NE(sequence(), first);
}

// The game's generator and the presentation generator are of one kind and apart: the same seed
// gives both the same sequence, and neither a draw nor a script of one reaches the other.
TEST(RandomSeed, TheGameAndThePresentationGeneratorsKeepApart) {
    using engine::PresentationRandom;
    Random::InitState(42u);
    PresentationRandom::InitState(42u);
    std::vector<int> game;
    std::vector<int> presentation;
    for (int i = 0; i < 8; ++i) {
        presentation.push_back(PresentationRandom::Range(0, 1000));
        PresentationRandom::onUnitSphere();
        game.push_back(Random::Range(0, 1000));
    }
    Random::InitState(42u);
    std::vector<int> alone;
    for (int i = 0; i < 8; ++i) alone.push_back(Random::Range(0, 1000));
    EXPECT_EQ(game, alone);
    PresentationRandom::InitState(42u);
    EXPECT_EQ(PresentationRandom::Range(0, 1000), presentation[0]);

    testing_support::ScriptedPresentationRandom looks({0.5f});
    Random::InitState(42u);
    EXPECT_EQ(Random::Range(0, 1000), alone[0]);
    EXPECT_EQ(looks.remaining(), 1u);
    EXPECT_EQ(PresentationRandom::Range(0, 10), 5);
    EXPECT_EQ(Random::scriptedRemaining(), 0u);
}

TEST(RandomSeed, SequenceIsFixedByOurOwnMapping) {
    // std::mt19937's output is fixed by the standard; from seed 7 it starts 327741615,
    // 976413892, 3349725721, 1369975286, 1882953283, 4201435347. An int range takes the output
    // modulo its span (none of these is rejected for a span of 100); a unit takes the top 24
    // bits over 2^24 - 1. Any library distribution sneaking in would change these numbers.
    Random::InitState(7u);
    std::vector<int> ints;
    for (int i = 0; i < 5; ++i) ints.push_back(Random::Range(0, 100));
    EXPECT_EQ(ints, (std::vector<int>{15, 92, 21, 86, 83}));
    EXPECT_EQ(Random::value(), static_cast<float>(4201435347u >> 8) / 16777215.0f);
}

TEST_F(RandomTest, ScriptedValuesComeOutInOrderThenTheGeneratorResumes) {
    Random::InitState(99u);
    const float unscripted = Random::value();
    Random::InitState(99u);
    {
        ScriptedRandom scripted({0.25f, 3, 1.0f, 0.0f});
        EXPECT_EQ(Random::value(), 0.25f);
        EXPECT_EQ(Random::Range(0, 10), 3);
        EXPECT_EQ(Random::Range(0.0f, 8.0f), 8.0f);
        EXPECT_EQ(Random::Range(0, 10), 0);
        EXPECT_EQ(scripted.remaining(), 0u);
        // Scripted draws leave the generator untouched.
        EXPECT_EQ(Random::value(), unscripted);
        scripted.Queue({0.75f});
        EXPECT_EQ(Random::value(), 0.75f);
    }
    ScriptedRandom none;
    EXPECT_EQ(none.remaining(), 0u);
}

TEST(RandomScripted, ShapeDrawsTakeTheirDocumentedUnits) {
    ScriptedRandom scripted({1.0f, 0.25f, 0.5f, 0.0f, 1.0f, 0.5f, 0.125f});
    // radius² 1 at a quarter turn
    const engine::Vector2 circle = Random::insideUnitCircle();
    EXPECT_NEAR(circle.x, 0.0f, 1e-6f);
    EXPECT_NEAR(circle.y, 1.0f, 1e-6f);
    // height 0 (unit 0.5) at angle 0
    const engine::Vector3 surface = Random::onUnitSphere();
    EXPECT_EQ(surface, engine::Vector3(1.0f, 0.0f, 0.0f));
    // height 1 (top), angle half a turn, radius cbrt(0.125) = 0.5
    const engine::Vector3 ball = Random::insideUnitSphere();
    EXPECT_EQ(ball, engine::Vector3(0.0f, 0.0f, 0.5f));
    EXPECT_EQ(scripted.remaining(), 0u);
}

}  // namespace
