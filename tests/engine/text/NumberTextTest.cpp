/*
 * Fixes the exact text of numbers in two forms: the general one from Format, with seven digits for
 * float and fifteen for double, and the JSON one, which spends more digits when a value would not
 * read back. Tables of known values pin the spelling, such as where exponents begin. A seeded
 * round trip through ReadBack then covers values that the tables cannot list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "engine/text/NumberText.h"

namespace {

using engine::NumberText;

struct FloatCase {
    float value;
    const char* text;
};

TEST(NumberText, FloatsUseSevenSignificantDigitsInTheGeneralForm) {
    // Seven integer digits still print plainly, so 9999999 stays as it is while 1e7 switches to an
    // exponent. On the small side 0.0001 is plain and 1e-5 is not. Exponents have a sign and at
    // least two digits.
    const FloatCase cases[] = {
        {2.0f, "2"},
        {1.6f, "1.6"},
        {0.1f, "0.1"},
        {1.0f / 3.0f, "0.3333333"},
        {-2.5f, "-2.5"},
        {1234567.0f, "1234567"},
        {9999999.0f, "9999999"},
        {1e7f, "1E+07"},
        {123456789.0f, "1.234568E+08"},
        {1.5e20f, "1.5E+20"},
        {3.4028235e38f, "3.402823E+38"},
        {0.0001f, "0.0001"},
        {0.00012345678f, "0.0001234568"},
        {1e-5f, "1E-05"},
        {1.25e-7f, "1.25E-07"},
        {0.0f, "0"},
        {-0.0f, "-0"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
    };
    // Comparing texts rather than values tells "-0" from "0" and lets NaN be checked.
    for (const auto& c : cases) EXPECT_EQ(NumberText::Format(c.value), c.text) << c.text;
}

// The JSON writer's float form: the "{0}" form where 7 digits name the value, more where not.
TEST(NumberText, TheJsonFloatFormIsTheShortestThatReadsBack) {
    // One third as 0.3333333 would read back as a different float, so an eighth digit appears. The
    // seven-digit form wins whenever it names the value: the smallest denormal prints as
    // 1.401298E-45 although 1E-45 would also read back.
    const FloatCase cases[] = {
        {2.0f, "2"},
        {0.1f, "0.1"},
        {0.1f + 0.2f, "0.3"},
        {2.705539f, "2.705539"},
        {1.0f / 3.0f, "0.33333334"},
        {16777215.0f, "16777215"},
        {1e7f, "1E+07"},
        {123456789.0f, "1.2345679E+08"},
        {3.4028235e38f, "3.4028235E+38"},
        {1.25e-7f, "1.25E-07"},
        {0.00012345678f, "0.00012345678"},
        {-0.0f, "-0"},
        {std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberText::FormatJson(c.value), c.text) << c.text;
}

// Parses with the standard library, so the check does not depend on the engine's own parser. If
// parsing fails, the value stays zero and the caller's comparison fails for any nonzero number.
template <typename T>
T ReadBack(const std::string& text) {
    T value{};
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Seeded draws over every exponent, and every power of two, come back bit for bit.
TEST(NumberText, EveryJsonNumberReadsBackAsTheSameValue) {
    std::mt19937_64 bits(20260304);
    for (int i = 0; i < 200000; ++i) {
        // Reinterpreting random bits, rather than drawing from a numeric range, reaches tiny,
        // huge, denormal and negative values alike.
        const auto single = std::bit_cast<float>(static_cast<std::uint32_t>(bits()));
        const auto twice = std::bit_cast<double>(bits());
        // Some bit patterns are infinity or NaN, and NaN would fail the equality even when
        // formatted correctly.
        if (std::isfinite(single)) {
            ASSERT_EQ(ReadBack<float>(NumberText::FormatJson(single)), single)
                << NumberText::FormatJson(single);
        }
        if (std::isfinite(twice)) {
            ASSERT_EQ(ReadBack<double>(NumberText::FormatJsonDouble(twice)), twice)
                << NumberText::FormatJsonDouble(twice);
        }
    }
    // 2^-1074 is the smallest denormal double and 2^1023 the largest power of two a double holds,
    // so every step is exact and finite.
    for (int exponent = -1074; exponent <= 1023; ++exponent) {
        const double power = std::ldexp(1.0, exponent);
        ASSERT_EQ(ReadBack<double>(NumberText::FormatJsonDouble(power)), power) << exponent;
        // Float powers run only from 2^-149 to 2^127; exponents outside that repeat the nearest
        // end.
        const float single = std::ldexp(1.0f, std::clamp(exponent, -149, 127));
        ASSERT_EQ(ReadBack<float>(NumberText::FormatJson(single)), single) << exponent;
    }
}

struct DoubleCase {
    double value;
    const char* general;
    const char* json;
};

TEST(NumberText, DoublesUseFifteenDigitsAndTheJsonFormReadsBackAndMarksIntegralValues) {
    // At fifteen digits 0.1 + 0.2 shows as 0.3, but the JSON form needs seventeen to keep it apart
    // from 0.3. JSON adds ".0" to integral values written without an exponent, so 2.0 gives "2.0"
    // while 1e15 stays "1E+15". Fifteen digits would round the largest double up past the range,
    // and its general text has seventeen.
    const DoubleCase cases[] = {
        {2.0, "2", "2.0"},
        {0.1, "0.1", "0.1"},
        {1.0 / 3.0, "0.333333333333333", "0.3333333333333333"},
        {0.1 + 0.2, "0.3", "0.30000000000000004"},
        {123456789012345.0, "123456789012345", "123456789012345.0"},
        {1e15, "1E+15", "1E+15"},
        {1234567890123456.0, "1.23456789012346E+15", "1234567890123456.0"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308", "1.7976931348623157E+308"},
        // The nearest 16 digits of 2^803 do not read back as it.
        {std::ldexp(1.0, 803), "5.33441154630388E+241", "5.334411546303884E+241"},
        {1e-5, "1E-05", "1E-05"},
        {0.0001, "0.0001", "0.0001"},
        {1e300, "1E+300", "1E+300"},
        {-0.0, "-0", "-0.0"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN", "NaN"},
        {-std::numeric_limits<double>::infinity(), "-Infinity", "-Infinity"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberText::Format(c.value), c.general) << c.general;
        EXPECT_EQ(NumberText::FormatJsonDouble(c.value), c.json) << c.general;
    }
}

TEST(NumberText, IntegersOfEveryWidthAndBooleans) {
    EXPECT_EQ(NumberText::Format(0), "0");
    EXPECT_EQ(NumberText::Format(-42), "-42");
    // The 8-bit types are usually character types, so this guards against printing them as
    // characters instead of digits.
    EXPECT_EQ(NumberText::Format(std::int8_t{-128}), "-128");
    EXPECT_EQ(NumberText::Format(std::uint8_t{255}), "255");
    EXPECT_EQ(NumberText::Format(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(NumberText::Format(std::numeric_limits<std::uint64_t>::max()),
              "18446744073709551615");
    EXPECT_EQ(NumberText::Format(true), "True");
    EXPECT_EQ(NumberText::Format(false), "False");
}

}  // namespace
