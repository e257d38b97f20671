/*
 * Pins down which texts become numbers or booleans. The parsers return an optional, so a rejected
 * text gives an empty result and not a partial value. Surrounding whitespace and a single leading
 * sign are accepted for numbers, while trailing characters, hex prefixes and out-of-range values
 * are not. Each loop over bad texts prints the text that failed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/text/NumberParse.h"

namespace {

using engine::NumberParse;

TEST(NumberParse, Integers) {
    EXPECT_EQ(NumberParse::ParseInt("42"), 42);
    EXPECT_EQ(NumberParse::ParseInt("  -7\t\n"), -7);
    EXPECT_EQ(NumberParse::ParseInt("+7"), 7);
    // The literal 2147483648 does not fit in int, so the lowest int is spelled as a subtraction.
    EXPECT_EQ(NumberParse::ParseInt("-2147483648"), -2147483647 - 1);
    EXPECT_EQ(NumberParse::ParseLong("9223372036854775807"), 9223372036854775807LL);
    for (const char* bad : {"", "  ", "+", "-", "+-1", "--1", "1.5", "12abc", "1 2", "0x10",
                            "2147483648", "\xE4\xB8\x80"}) {
        EXPECT_EQ(NumberParse::ParseInt(bad), std::nullopt) << bad;
    }
    EXPECT_EQ(NumberParse::ParseLong("9223372036854775808"), std::nullopt);
}

TEST(NumberParse, FloatsAndDoubles) {
    EXPECT_EQ(NumberParse::ParseFloat("1.6"), 1.6f);
    EXPECT_EQ(NumberParse::ParseFloat(" +2.5 "), 2.5f);
    EXPECT_EQ(NumberParse::ParseFloat("-.5"), -0.5f);
    EXPECT_EQ(NumberParse::ParseFloat("1E+07"), 1e7f);
    EXPECT_EQ(NumberParse::ParseFloat("1e-05"), 1e-5f);
    EXPECT_EQ(NumberParse::ParseFloat("-Infinity"), -INFINITY);
    // NaN is unequal even to itself, so only isnan can confirm it.
    EXPECT_TRUE(std::isnan(*NumberParse::ParseFloat("NaN")));
    // -0 equals 0 in a comparison, so the sign bit is checked instead.
    EXPECT_TRUE(std::signbit(*NumberParse::ParseFloat("-0")));
    EXPECT_EQ(NumberParse::ParseDouble("0.1"), 0.1);
    EXPECT_EQ(NumberParse::ParseDouble("1e300"), 1e300);
    // 1e50 is well formed but exceeds float's range of about 3.4e38.
    for (const char* bad : {"", "+", "+-1", "1,5", "1.5f", "0x1p3", "1e", "1e50", ". 5"}) {
        EXPECT_EQ(NumberParse::ParseFloat(bad), std::nullopt) << bad;
    }
    EXPECT_EQ(NumberParse::ParseDouble("1e400"), std::nullopt);
}

TEST(NumberParse, BooleansIgnoreCase) {
    EXPECT_EQ(NumberParse::ParseBool("True"), true);
    EXPECT_EQ(NumberParse::ParseBool(" false "), false);
    EXPECT_EQ(NumberParse::ParseBool("TRUE"), true);
    for (const char* bad : {"", "1", "0", "yes", "truex", "tru"}) {
        EXPECT_EQ(NumberParse::ParseBool(bad), std::nullopt) << bad;
    }
}

}  // namespace
