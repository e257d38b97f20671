#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"

namespace {

using engine::Mathf;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(Mathf, ConstantsMatchTheEngineValues) {
    EXPECT_EQ(Mathf::Epsilon, 1.401298e-45f);
    EXPECT_GT(Mathf::Epsilon, 0.0f);
    EXPECT_EQ(Mathf::Epsilon / 2.0f, 0.0f);  // nothing smaller is positive
    EXPECT_FLOAT_EQ(Mathf::Deg2Rad * 180.0f, Mathf::PI);
    EXPECT_FLOAT_EQ(Mathf::Rad2Deg * Mathf::PI, 180.0f);
    EXPECT_TRUE(std::isinf(Mathf::Infinity));
}

struct RoundCase {
    float value;
    int expected;
};

class MathfRoundToInt : public testing::TestWithParam<RoundCase> {};

TEST_P(MathfRoundToInt, SendsHalvesToEven) {
    const RoundCase c = GetParam();
    EXPECT_EQ(Mathf::RoundToInt(c.value), c.expected) << c.value;
    EXPECT_EQ(Mathf::Round(c.value), static_cast<float>(c.expected)) << c.value;
}

INSTANTIATE_TEST_SUITE_P(HalfToEven, MathfRoundToInt,
                         testing::Values(RoundCase{0.5f, 0}, RoundCase{1.5f, 2}, RoundCase{2.5f, 2},
                                         RoundCase{3.5f, 4}, RoundCase{-0.5f, 0},
                                         RoundCase{-1.5f, -2}, RoundCase{-2.5f, -2},
                                         RoundCase{2.4999998f, 2}, RoundCase{2.5000002f, 3},
                                         RoundCase{-2.6f, -3}, RoundCase{127.5f, 128},
                                         RoundCase{126.5f, 126}));

struct TruncCase {
    double value;
    int expected;
};

class MathfTruncToInt : public testing::TestWithParam<TruncCase> {};

TEST_P(MathfTruncToInt, TruncatesTowardZeroAndDefinesEveryInput) {
    const TruncCase c = GetParam();
    EXPECT_EQ(Mathf::TruncToInt(c.value), c.expected) << c.value;
    const float asFloat = static_cast<float>(c.value);
    if (static_cast<double>(asFloat) == c.value || std::isnan(c.value)) {
        EXPECT_EQ(Mathf::TruncToInt(asFloat), c.expected) << c.value;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, MathfTruncToInt,
    testing::Values(TruncCase{2.9, 2}, TruncCase{-2.9, -2}, TruncCase{-0.5, 0},
                    TruncCase{std::nan(""), 0},
                    TruncCase{std::numeric_limits<double>::infinity(), INT_MAX},
                    TruncCase{-std::numeric_limits<double>::infinity(), INT_MIN},
                    TruncCase{3.0e9, INT_MAX}, TruncCase{-3.0e9, INT_MIN},
                    TruncCase{2147483648.0, INT_MAX},   // first float above the range
                    TruncCase{2147483647.9, INT_MAX},   // still truncates into range
                    TruncCase{-2147483648.0, INT_MIN},  // exactly representable
                    TruncCase{-2147483648.9, INT_MIN},  // truncates to INT_MIN
                    TruncCase{-2147483649.0, INT_MIN}));

TEST(Mathf, FloorCeilAndRoundToIntStayDefinedOutsideTheIntRange) {
    EXPECT_EQ(Mathf::FloorToInt(-1.5f), -2);
    EXPECT_EQ(Mathf::CeilToInt(-1.5f), -1);
    EXPECT_EQ(Mathf::FloorToInt(1e20f), INT_MAX);
    EXPECT_EQ(Mathf::CeilToInt(-1e20f), INT_MIN);
    EXPECT_EQ(Mathf::RoundToInt(kNaN), 0);
    EXPECT_EQ(Mathf::FloorToInt(Mathf::Infinity), INT_MAX);
}

TEST(Mathf, ClampAndLerpFamily) {
    EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::Clamp(-1.0f, 0.0f, 3.0f), 0.0f);
    EXPECT_EQ(Mathf::Clamp(7, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-7, 0, 3), 0);
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, 0.5f), 3.0f);
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, 2.0f), 4.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 2.0f), 6.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, -1.0f), 0.0f);
}

struct InverseLerpCase {
    float a, b, value, expected;
};

class MathfInverseLerp : public testing::TestWithParam<InverseLerpCase> {};

TEST_P(MathfInverseLerp, IsClampedAndZeroForAnEmptySpan) {
    const InverseLerpCase c = GetParam();
    EXPECT_EQ(Mathf::InverseLerp(c.a, c.b, c.value), c.expected);
}

INSTANTIATE_TEST_SUITE_P(EdgeCases, MathfInverseLerp,
                         testing::Values(InverseLerpCase{0.0f, 10.0f, 2.5f, 0.25f},
                                         InverseLerpCase{10.0f, 0.0f, 2.5f, 0.75f},
                                         InverseLerpCase{0.0f, 10.0f, 20.0f, 1.0f},
                                         InverseLerpCase{0.0f, 10.0f, -5.0f, 0.0f},
                                         InverseLerpCase{3.0f, 3.0f, 3.0f, 0.0f},
                                         InverseLerpCase{3.0f, 3.0f, 100.0f, 0.0f}));

struct WrapCase {
    float t, length, repeat, pingPong;
};

class MathfWrap : public testing::TestWithParam<WrapCase> {};

TEST_P(MathfWrap, RepeatAndPingPong) {
    const WrapCase c = GetParam();
    EXPECT_FLOAT_EQ(Mathf::Repeat(c.t, c.length), c.repeat) << c.t;
    EXPECT_FLOAT_EQ(Mathf::PingPong(c.t, c.length), c.pingPong) << c.t;
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, MathfWrap,
    testing::Values(WrapCase{0.0f, 3.0f, 0.0f, 0.0f}, WrapCase{1.0f, 3.0f, 1.0f, 1.0f},
                    WrapCase{3.0f, 3.0f, 0.0f, 3.0f},  // the turn point
                    WrapCase{4.0f, 3.0f, 1.0f, 2.0f}, WrapCase{6.0f, 3.0f, 0.0f, 0.0f},
                    WrapCase{7.5f, 3.0f, 1.5f, 1.5f},
                    WrapCase{-1.0f, 3.0f, 2.0f, 1.0f},  // negative t
                    WrapCase{-3.0f, 3.0f, 0.0f, 3.0f}, WrapCase{-4.0f, 3.0f, 2.0f, 2.0f}));

TEST(Mathf, ApproximatelyIsRelativeWithADenormalFloor) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 5e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));  // relative: half a unit at a million
    EXPECT_FALSE(Mathf::Approximately(1e6f, 1e6f + 2.0f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, Mathf::Epsilon * 7.0f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, Mathf::Epsilon * 8.0f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
    EXPECT_FALSE(Mathf::Approximately(kNaN, kNaN));
}

TEST(Mathf, SignTreatsZeroAsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(3.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.001f), -1.0f);
}

TEST(Mathf, MinMaxOfPairsAndLists) {
    EXPECT_EQ(Mathf::Min(2.0f, -1.0f), -1.0f);
    EXPECT_EQ(Mathf::Max(2, -1), 2);
    EXPECT_EQ(Mathf::Min({3.0f, -2.0f, 5.0f}), -2.0f);
    EXPECT_EQ(Mathf::Max({3, -2, 5}), 5);
    EXPECT_EQ(Mathf::Min(std::initializer_list<float>{}), 0.0f);
    EXPECT_EQ(Mathf::Max(std::initializer_list<int>{}), 0);
    EXPECT_EQ(Mathf::Abs(-3), 3);
    EXPECT_EQ(Mathf::Abs(INT_MIN), INT_MIN);  // defined, not an overflow
}

TEST(Mathf, MoveTowardsNeverOvershoots) {
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    EXPECT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
}

TEST(Mathf, AnglesWrapTheShortWay) {
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 180.0f), 180.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 720.0f + 90.0f), 90.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(10.0f, 350.0f, 2.0f), -10.0f);  // t clamped
}

TEST(Mathf, SmoothStepEasesAndClamps) {
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.0f), 0.0f);
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 1.5f), 10.0f);
    EXPECT_LT(Mathf::SmoothStep(0.0f, 10.0f, 0.1f), 1.0f);  // slower than linear at the start
}

TEST(Mathf, LogarithmsInAnyBase) {
    EXPECT_FLOAT_EQ(Mathf::Log(8.0f, 2.0f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::Log(Mathf::Exp(2.0f)), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::Log10(1000.0f), 3.0f);
}

}  // namespace
