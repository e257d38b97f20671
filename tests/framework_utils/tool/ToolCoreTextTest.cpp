/*
 * Checks the ToolCore functions that turn numbers and seconds into display text, pick digits out
 * of a number and read the clock. Arguments that cannot be served give an empty text or -1 and an
 * error in the log, which the tests collect with LogCapture and compare in call order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "framework/core/date/DateTime.h"
#include "framework/utils/tool/ToolCore.h"
#include "tests/support/LogCapture.h"

namespace {

using testing_support::LogCapture;
using Strings = std::vector<std::string>;

// retain is the number of decimals to keep, and text is the expected result.
struct ShortUnitCase {
    std::int64_t value;
    int retain;
    const char* text;
};

// Values below 1000, negative ones included, come out as plain digits. The unit is chosen before
// rounding: 999999 scales to just over 999.999, still under 1000, so it keeps the k and then
// rounds to 1000.0.
TEST(ToolCoreShortUnit, UnitsAtEachBoundary) {
    const ShortUnitCase cases[] = {
        {999, 1, "999"},
        {-5, 1, "-5"},
        {-123456, 2, "-123456"},
        {1000, 1, "1.0k"},
        {1000, 2, "1.00k"},
        {1234, 1, "1.2k"},
        {1234, 2, "1.23k"},
        {1250, 1, "1.3k"},  // the scaled value lies a little above 1.25
        {1050, 1, "1.1k"},
        {999999, 1, "1000.0k"},  // tested before rounding
        {1000000, 1, "1.0m"},
        {999999999, 1, "1.0b"},  // the factor is a little above 0.001
        {123456789012, 2, "123.46b"},
        {1000000000000, 1, "1.0t"},
        {1000000000000000, 1, "1.0a"},
        {1000000000000000000, 2, "1.00i"},
        {std::numeric_limits<std::int64_t>::max(), 2, "9.22i"},
        {5000, 0, "5k"},
    };
    for (const ShortUnitCase& c : cases) {
        EXPECT_EQ(ToolCore::ValueShortUnit(c.value, c.retain), c.text) << c.value;
    }
    LogCapture capture;
    EXPECT_EQ(ToolCore::ValueShortUnit(5000, -1), "");
    EXPECT_EQ(capture.errors(), (Strings{"ToolCore.ValueShortUnit: cannot keep -1 decimals"}));
}

// GetTimeShow lets the hours grow past two digits, 360000 s being 100 h. ConvertSecondtoSp drops
// whole days, so 90000 s, or 25 h, shows as 1 h.
TEST(ToolCoreTimeText, ClockTexts) {
    EXPECT_EQ(ToolCore::GetTimeShow(59), "00:00:59");
    EXPECT_EQ(ToolCore::GetTimeShow(3725), "01:02:05");
    EXPECT_EQ(ToolCore::GetTimeShow(360000), "100:00:00");
    EXPECT_EQ(ToolCore::GetTimeShow(0), "00:00:00");
    EXPECT_EQ(ToolCore::GetTimeShow(-61), "00:00:00");  // negative reads as 0
    EXPECT_EQ(ToolCore::ConvertSecondtoSp(3725), "01:02:05");
    EXPECT_EQ(ToolCore::ConvertSecondtoSp(90000), "01:00:00");  // whole days dropped
    EXPECT_EQ(ToolCore::ConvertSecondtoSp(-5), "00:00:00");
}

// A number too long for the field becomes all nines. GetNumbyNum counts positions from the left of
// the written number, sign included: in -42 position 0 is the sign and position 1 is the 4.
TEST(ToolCoreNumberText, ZeroPaddingAndDigits) {
    EXPECT_EQ(ToolCore::SetZeroNumberText(5, 3), "005");
    EXPECT_EQ(ToolCore::SetZeroNumberText(123, 3), "123");
    EXPECT_EQ(ToolCore::SetZeroNumberText(12345, 3), "999");
    EXPECT_EQ(ToolCore::SetZeroNumberText(7, 0), "");
    EXPECT_EQ(ToolCore::SetZeroNumberText(-5, 3), "0-5");  // the sign is one more character
    EXPECT_EQ(ToolCore::GetNumbyNum(4096, 0), 4);
    EXPECT_EQ(ToolCore::GetNumbyNum(4096, 3), 6);
    EXPECT_EQ(ToolCore::GetNumbyNum(4096, 4), -1);
    EXPECT_EQ(ToolCore::GetNumbyNum(-42, 1), 4);

    LogCapture capture;
    EXPECT_EQ(ToolCore::SetZeroNumberText(5, -2), "");
    EXPECT_EQ(ToolCore::GetNumbyNum(42, -1), -1);
    EXPECT_EQ(ToolCore::GetNumbyNum(-42, 0), -1);
    EXPECT_EQ(ToolCore::ConverttoDataALL(5), "");
    EXPECT_EQ(capture.errors(),
              (Strings{"ToolCore.SetZeroNumberText: length -2 is negative",
                       "ToolCore.GetNumbyNum: position -1 of 42 is no digit",
                       "ToolCore.GetNumbyNum: position 0 of -42 is no digit",
                       "ToolCore.ConverttoDataALL: year 0, month 0, day 0 plus 5 s is no date"}));
}

// The tick has to lie between two readings of the clock. Equality is allowed because readings can
// fall on the same tick.
TEST(ToolCoreNumberText, CurrentTickIsTheLocalClock) {
    const std::int64_t before = DateTime::Now().ticks;
    const std::int64_t tick = ToolCore::GetCurrentTimeTick();
    EXPECT_GE(tick, before);
    EXPECT_LE(tick, DateTime::Now().ticks);
}

}  // namespace
