/*
 * Pins the scalar math helpers, above all their results at inputs where plain C++ is undefined or
 * surprising. Conversions to integers send NaN to 0 and saturate at the ends of the integer range,
 * and the truncating ones also write an error line, which LogCapture collects. Rounding,
 * truncation, inverse interpolation and wrapping run from tables of cases through parameterized
 * tests; the rest use single checks. Exact comparison is used where the result must be exact, and
 * EXPECT_FLOAT_EQ where rounding error is expected.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/math/Mathf.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Mathf;
using testing_support::LogCapture;

// NaN is unequal to itself, so the tests using it expect a plain integer or false, never NaN back.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(Mathf, ConstantsMatchTheEngineValues) {
    // The literal rounds to the smallest positive denormal float. The two checks that follow also
    // rely on denormals being kept: a floating-point mode that treats them as zero would make
    // Epsilon compare equal to 0.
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

// The fixture is empty; it only ties the case type to the parameterized test.
class MathfRoundToInt : public testing::TestWithParam<RoundCase> {};

TEST_P(MathfRoundToInt, SendsHalvesToEven) {
    const RoundCase c = GetParam();
    EXPECT_EQ(Mathf::RoundToInt(c.value), c.expected) << c.value;
    // A negative zero from rounding -0.5 passes here, since -0.0f == 0.0f.
    EXPECT_EQ(Mathf::Round(c.value), static_cast<float>(c.expected)) << c.value;
}

// 2.4999998 and 2.5000002 stand for the floats directly beside 2.5. They show that the even rule
// applies to the exact half alone: 2.5 gives 2, but the next float up gives 3.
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
    // The float overload is checked only when the cast kept the value, because otherwise it would
    // be given a different number from the one in the table. For example, 2.9 changes when
    // narrowed and is skipped, while 3.0e9 is exact and is checked. NaN needs its own clause
    // because it never equals itself.
    if (static_cast<double>(asFloat) == c.value || std::isnan(c.value)) {
        EXPECT_EQ(Mathf::TruncToInt(asFloat), c.expected) << c.value;
    }
}

// Casting an out-of-range or NaN double to int is undefined in C++, so these rows demand a range
// decision before the cast. The limit applies to the truncated value: -2147483648.9 is below
// INT_MIN as a double but truncates to it.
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

// Both widths on one table: each row gives the value, what each truncation returns, and the
// error line each writes (empty: none).
struct CheckedTruncCase {
    // The exact double is handed to both truncations. Unlike the table above, these rows also fix
    // whether a clamped result is reported.
    double value;
    int asInt;
    std::int64_t asLong;
    std::string intError;
    std::string longError;
};

class MathfCheckedTrunc : public testing::TestWithParam<CheckedTruncCase> {};

TEST_P(MathfCheckedTrunc, SaturatesWithOneErrorLineOutsideTheRange) {
    const CheckedTruncCase& c = GetParam();
    // An empty string stands for no lines at all, not for one empty line. Comparing whole vectors
    // also catches a second, unwanted message.
    const auto expectLines = [](const std::string& error) {
        return error.empty() ? std::vector<std::string>{} : std::vector<std::string>{error};
    };
    {
        // Each truncation gets its own capture in its own scope, so an error from the int version
        // cannot be counted against the long version.
        LogCapture log;
        EXPECT_EQ(Mathf::TruncToInt(c.value), c.asInt) << c.value;
        EXPECT_EQ(log.errors(), expectLines(c.intError)) << c.value;
    }
    {
        LogCapture log;
        EXPECT_EQ(Mathf::TruncToLong(c.value), c.asLong) << c.value;
        EXPECT_EQ(log.errors(), expectLines(c.longError)) << c.value;
    }
}

constexpr double kTwo31 = 2147483648.0;
// 2^63 is exact as a double, but kLongMax is not: converted to double it rounds up to 2^63. A
// check that only asks whether the value is greater than the converted maximum would therefore let
// 2^63 through to an undefined cast.
constexpr double kTwo63 = 9223372036854775808.0;
constexpr std::int64_t kLongMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kLongMin = std::numeric_limits<std::int64_t>::min();

// Messages are matched in full, so number formatting counts: 1.5e12 appears as 1.5e+12, yet 2^31
// appears with all its digits. The number after the semicolon is the value returned. Around 2^63
// the rows step by the spacing of doubles, which is 1024 just below it and 2048 from there on,
// since a smaller step would round back to the limit.
INSTANTIATE_TEST_SUITE_P(
    Table, MathfCheckedTrunc,
    testing::Values(
        CheckedTruncCase{2.9, 2, 2, "", ""}, CheckedTruncCase{-2.9, -2, -2, "", ""},
        CheckedTruncCase{-0.0, 0, 0, "", ""},
        CheckedTruncCase{std::nan(""), 0, 0, "Mathf.TruncToInt: NaN has no integer value; 0",
                         "Mathf.TruncToLong: NaN has no integer value; 0"},
        CheckedTruncCase{std::numeric_limits<double>::infinity(), INT_MAX, kLongMax,
                         "Mathf.TruncToInt: Infinity is above the range; 2147483647",
                         "Mathf.TruncToLong: Infinity is above the range; 9223372036854775807"},
        CheckedTruncCase{-std::numeric_limits<double>::infinity(), INT_MIN, kLongMin,
                         "Mathf.TruncToInt: -Infinity is below the range; -2147483648",
                         "Mathf.TruncToLong: -Infinity is below the range; -9223372036854775808"},
        // 2^31 is one past int's range and well inside the long's.
        CheckedTruncCase{kTwo31, INT_MAX, 2147483648,
                         "Mathf.TruncToInt: 2147483648 is above the range; 2147483647", ""},
        CheckedTruncCase{-kTwo31, INT_MIN, -2147483648LL, "", ""},
        CheckedTruncCase{-kTwo31 - 1.0, INT_MIN, -2147483649LL,
                         "Mathf.TruncToInt: -2147483649 is below the range; -2147483648", ""},
        // Money-sized values: a long holds them, an int saturates.
        CheckedTruncCase{1.5e12, INT_MAX, 1500000000000LL,
                         "Mathf.TruncToInt: 1.5e+12 is above the range; 2147483647", ""},
        CheckedTruncCase{kTwo63, INT_MAX, kLongMax,
                         "Mathf.TruncToInt: 9223372036854775808 is above the range; 2147483647",
                         "Mathf.TruncToLong: 9223372036854775808 is above the range; "
                         "9223372036854775807"},
        // -2^63 itself is the long's minimum, no fault; the next double below is one.
        CheckedTruncCase{-kTwo63, INT_MIN, kLongMin,
                         "Mathf.TruncToInt: -9223372036854775808 is below the range; -2147483648",
                         ""},
        CheckedTruncCase{-kTwo63 - 2048.0, INT_MIN, kLongMin,
                         "Mathf.TruncToInt: -9223372036854777856 is below the range; -2147483648",
                         "Mathf.TruncToLong: -9223372036854777856 is below the range; "
                         "-9223372036854775808"},
        // The largest double below 2^63 truncates into the range.
        CheckedTruncCase{9223372036854774784.0, INT_MAX, 9223372036854774784LL,
                         "Mathf.TruncToInt: 9223372036854774784 is above the range; 2147483647",
                         ""}));

TEST(Mathf, TruncToLongKeepsAFloatsExactValue) {
    // A float of 2^40 is exact; money computed in floats keeps it through the 64-bit helper.
    EXPECT_EQ(Mathf::TruncToLong(1099511627776.0f), 1099511627776LL);
    // Truncation drops the fraction towards zero; a floor would give -4 here.
    EXPECT_EQ(Mathf::TruncToLong(-3.75f), -3);
}

TEST(Mathf, FloorCeilAndRoundToIntStayDefinedOutsideTheIntRange) {
    EXPECT_EQ(Mathf::FloorToInt(-1.5f), -2);
    EXPECT_EQ(Mathf::CeilToInt(-1.5f), -1);
    // 1e20 is already a whole number, so this checks the conversion to int rather than the
    // rounding: it saturates instead of overflowing.
    EXPECT_EQ(Mathf::FloorToInt(1e20f), INT_MAX);
    EXPECT_EQ(Mathf::CeilToInt(-1e20f), INT_MIN);
    EXPECT_EQ(Mathf::RoundToInt(kNaN), 0);
    EXPECT_EQ(Mathf::FloorToInt(Mathf::Infinity), INT_MAX);
}

TEST(Mathf, ClampAndLerpFamily) {
    EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::Clamp(-1.0f, 0.0f, 3.0f), 0.0f);
    // The int overload is checked on its own, since the calls above resolve to the float one.
    EXPECT_EQ(Mathf::Clamp(7, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-7, 0, 3), 0);
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, 0.5f), 3.0f);
    // Lerp limits t to 1 and stops at 4; LerpUnclamped below follows the line on to 2 + (4 - 2) *
    // 2 = 6.
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, 2.0f), 4.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 2.0f), 6.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, -1.0f), 0.0f);
}

struct InverseLerpCase {
    float a, b, value, expected;
};

class MathfInverseLerp : public testing::TestWithParam<InverseLerpCase> {};

// The result is (value - a) / (b - a) limited to 0..1, and it also works for a descending span:
// (2.5 - 10) / (0 - 10) = 0.75. With a equal to b the division would give NaN for 3 and infinity
// for 100, so the empty span has to be handled apart to yield 0 for both.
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

// One t and length with the expected result of both wrapping functions, so the two can be compared
// row by row.
struct WrapCase {
    float t, length, repeat, pingPong;
};

class MathfWrap : public testing::TestWithParam<WrapCase> {};

// Repeat has a period of length and stays below it, while PingPong has a period of twice the
// length and reaches it at the turn. For t = -1 and length 3, Repeat gives -1 + 3 = 2; PingPong
// first wraps to -1 + 6 = 5, which is 2 past the turn, and so gives 3 - 2 = 1.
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
    // Near zero a relative tolerance shrinks to nothing, so a fixed floor takes over. It is
    // strict: a gap of 7 Epsilon passes and one of 8 does not. That floor is so small that even
    // 1e-30 does not count as zero.
    EXPECT_TRUE(Mathf::Approximately(0.0f, Mathf::Epsilon * 7.0f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, Mathf::Epsilon * 8.0f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
    // NaN fails this comparison, so Approximately cannot be used to detect it.
    EXPECT_FALSE(Mathf::Approximately(kNaN, kNaN));
}

TEST(Mathf, SignTreatsZeroAsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    // Negative zero compares equal to zero, so it counts as positive too; reading the sign bit
    // would give -1. No input here yields 0.
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(3.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.001f), -1.0f);
}

TEST(Mathf, MinMaxOfPairsAndLists) {
    EXPECT_EQ(Mathf::Min(2.0f, -1.0f), -1.0f);
    EXPECT_EQ(Mathf::Max(2, -1), 2);
    EXPECT_EQ(Mathf::Min({3.0f, -2.0f, 5.0f}), -2.0f);
    EXPECT_EQ(Mathf::Max({3, -2, 5}), 5);
    // An empty list yields 0 instead of reading a first element that does not exist. Spelling out
    // the list type selects the overload, as empty braces carry no element type.
    EXPECT_EQ(Mathf::Min(std::initializer_list<float>{}), 0.0f);
    EXPECT_EQ(Mathf::Max(std::initializer_list<int>{}), 0);
    EXPECT_EQ(Mathf::Abs(-3), 3);
    // The positive counterpart of INT_MIN does not fit in an int, so the result stays negative.
    // Callers must not assume that Abs is always at least 0.
    EXPECT_EQ(Mathf::Abs(INT_MIN), INT_MIN);  // defined, not an overflow
}

TEST(Mathf, MoveTowardsNeverOvershoots) {
    // The step is a positive distance; its direction comes from the target, as the next check
    // shows with -3.
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    // The remaining distance of 1 is less than the step of 3, so the result is the target itself.
    EXPECT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
}

TEST(Mathf, AnglesWrapTheShortWay) {
    // The raw difference of 340 is more than half a turn, so it becomes 340 - 360 = -20. An exact
    // half turn keeps its positive sign, as the 180 check shows.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 180.0f), 180.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 720.0f + 90.0f), 90.0f);
    // The short way from 350 to 10 is +20, and half of it is added to the start. The result is not
    // wrapped, so it is 360 rather than 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(10.0f, 350.0f, 2.0f), -10.0f);  // t clamped
}

TEST(Mathf, SmoothStepEasesAndClamps) {
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.0f), 0.0f);
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 1.5f), 10.0f);
    // A straight line would give exactly 1 at t = 0.1.
    EXPECT_LT(Mathf::SmoothStep(0.0f, 10.0f, 0.1f), 1.0f);  // slower than linear at the start
}

TEST(Mathf, LogarithmsInAnyBase) {
    // Logarithms are rounded, and their quotient too, so these checks allow a few units in the
    // last place.
    EXPECT_FLOAT_EQ(Mathf::Log(8.0f, 2.0f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::Log(Mathf::Exp(2.0f)), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::Log10(1000.0f), 3.0f);
}

}  // namespace
