/*
 * Checks the date helpers against fixed calendar values: millisecond stamps, text output, tolerant
 * parsing, day comparison and the local wall clock. A DateTime is compared through its tick count,
 * where one millisecond is 10,000 ticks, and expected values are built from calendar parts. Tests
 * that depend on the time zone hold a scope object that changes the process environment and puts
 * it back on exit. The last test also replaces the process-wide wall clock, so it has to restore
 * that before it ends.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "framework/core/date/DateUtil.h"
#include "tests/support/LogCapture.h"

// Dates show as text in failure messages.
void PrintTo(const DateTime& date, std::ostream* out) {
    *out << DateUtil::FormateDateTime(date) << " +" << date.ticks % DateTime::TicksPerSecond;
}

namespace {

using testing_support::LogCapture;

// The result of FromParts is dereferenced unchecked, so the parts must name a real calendar date
// and time.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return *DateTime::FromParts(y, mo, d, h, mi, s, ms);
}

// Sets the process's time zone for one test.
class ZoneScope {
public:
    explicit ZoneScope(const char* zone) {
        // The text is copied before setenv runs, because setenv may invalidate the pointer that
        // getenv returned.
        if (const char* old = std::getenv("TZ")) previous_ = old;
        setenv("TZ", zone, 1);
        // The C library reads TZ again here; changing the variable alone need not affect later
        // local time conversions.
        tzset();
    }
    ~ZoneScope() {
        if (previous_) {
            setenv("TZ", previous_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    // Empty when TZ was not set at all, which the destructor restores by unsetting it; an empty TZ
    // would be a different state.
    std::optional<std::string> previous_;
};

TEST(DateUtilStamps, TruncateTowardZeroAndRoundTrip) {
    // 19,999,000 ticks are 1999.9 ms, and the fraction is cut off rather than rounded up to 2000.
    const DateTime almostTwo{DateUtil::Epoch().ticks + 19999 * 1000};  // 00:00:01.9999
    EXPECT_EQ(DateUtil::GetTimeStamp(almostTwo), 1999);
    // -15,000 ticks are -1.5 ms. Truncation toward zero gives -1, where rounding down would give
    // -2.
    const DateTime beforeEpoch{DateUtil::Epoch().ticks - 15000};  // 1.5 ms before
    EXPECT_EQ(DateUtil::GetTimeStamp(beforeEpoch), -1);

    // The extra 1,234,567 ticks are 123.4567 ms, so the round trip loses the last 4,567 ticks and
    // keeps 123 ms.
    const DateTime d{At(2024, 3, 5, 17, 4, 9).ticks + 1234567};
    EXPECT_EQ(DateUtil::ParseTimeStamp(DateUtil::GetTimeStamp(d)),
              DateTime{d.ticks - d.ticks % DateTime::TicksPerMillisecond});
    EXPECT_EQ(DateUtil::ParseTimeStamp(0), At(1970, 1, 1));
    EXPECT_EQ(DateUtil::ParseTimeStamp(-86400000), At(1969, 12, 31));
    EXPECT_EQ(DateUtil::GetTimeStamp(At(2024, 3, 5)), 1709596800000);
}

TEST(DateUtilStamps, AStampOutsideTheCalendarIsRefused) {
    LogCapture capture;
    // INT64_MAX milliseconds cannot be turned into ticks, since multiplying by 10,000 overflows 64
    // bits. The epoch comes back and one error is logged.
    EXPECT_EQ(DateUtil::ParseTimeStamp(INT64_MAX), DateUtil::Epoch());
    EXPECT_EQ(capture.errors(),
              (std::vector<std::string>{"DateUtil.ParseTimeStamp: 9223372036854775807 is "
                                        "outside the calendar"}));
}

TEST(DateUtilFormats, WriteBothFormats) {
    // The 999 ms are dropped, not rounded up to 17:04:10.
    EXPECT_EQ(DateUtil::FormateDateTime(At(2024, 3, 5, 17, 4, 9, 999)), "2024-03-05 17:04:09");
    EXPECT_EQ(DateUtil::FormateDate(At(2024, 3, 5, 17, 4, 9)), "2024-03-05");
    EXPECT_EQ(DateUtil::FormateDateTime(At(1, 1, 1)), "0001-01-01 00:00:00");
}

TEST(DateUtilParse, ReadsDatesAndTimesTolerantly) {
    struct Case {
        const char* text;
        DateTime expected;
    };
    // Together the rows cover three date separators, one-digit fields, surrounding blanks, a T
    // before the time, missing seconds and a fraction, where .5 means 500 ms.
    const Case cases[] = {
        {"2024-03-05 17:04:09", At(2024, 3, 5, 17, 4, 9)},
        {"2024-03-05", At(2024, 3, 5)},
        {"  2024/3/5 7:04  ", At(2024, 3, 5, 7, 4)},
        {"2024-03-05T17:04:09.5", At(2024, 3, 5, 17, 4, 9, 500)},
        {"2024.12.31 23:59:59", At(2024, 12, 31, 23, 59, 59)},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected result, so a parser that never writes the flag
        // fails the test.
        bool ok = false;
        EXPECT_EQ(DateUtil::ParseDateTimeOrNow(c.text, ok), c.expected) << c.text;
        EXPECT_TRUE(ok) << c.text;
        EXPECT_EQ(DateUtil::ParseDateTimeOrZero(c.text), c.expected) << c.text;
    }
    // The round trip of the save's own format.
    const DateTime d = At(2023, 11, 30, 8, 0, 1);
    EXPECT_EQ(DateUtil::ParseDateTimeOrZero(DateUtil::FormateDateTime(d)), d);
}

TEST(DateUtilParse, TimeAloneIsToday) {
    const DateTime parsed = DateUtil::ParseDateTimeOrZero("06:30");
    // Midnight may pass between the parse and this reading of the clock, so a parsed time that
    // lies on the day before is accepted too.
    EXPECT_TRUE(DateUtil::IsSameDay(parsed, DateUtil::NowDateTime()) ||
                DateUtil::IsSameDay(DateTime{parsed.ticks + DateTime::TicksPerDay},
                                    DateUtil::NowDateTime()));
    EXPECT_EQ(parsed.Hour(), 6);
    EXPECT_EQ(parsed.Minute(), 30);
}

TEST(DateUtilParse, BadTextsGiveNowOrTheEpoch) {
    for (const char* text :
         {"", "   ", "not a date", "2024-02-30", "2024-13-01", "2024-03-05 25:00", "2024-03-05x",
          "24-3-5", "2024-03/05", "0000-01-01"}) {
        // The two clock readings bracket the call: a failed parse must still write the current
        // time to its output, which then lies between them.
        const DateTime before = DateUtil::NowDateTime();
        DateTime out{};
        EXPECT_FALSE(DateUtil::TryParseDateTime(text, out)) << text;
        const DateTime after = DateUtil::NowDateTime();
        EXPECT_GE(out, before) << text;
        EXPECT_LE(out, after) << text;
        bool ok = true;
        const DateTime now = DateUtil::ParseDateTimeOrNow(text, ok);
        EXPECT_FALSE(ok) << text;
        EXPECT_GE(now, before) << text;
        // The fallback of this form is the Unix epoch, not a DateTime of zero ticks.
        EXPECT_EQ(DateUtil::ParseDateTimeOrZero(text), At(1970, 1, 1)) << text;
    }
}

TEST(DateUtilDays, SameDayIgnoresTheTimeOfDay) {
    EXPECT_TRUE(DateUtil::IsSameDay(At(2024, 3, 5), At(2024, 3, 5, 23, 59, 59)));
    EXPECT_FALSE(DateUtil::IsSameDay(At(2024, 3, 5), At(2023, 3, 5)));
    EXPECT_FALSE(DateUtil::IsSameDay(At(2024, 3, 5, 23, 59, 59), At(2024, 3, 6)));
}

TEST(DateUtilLocalClock, StampsCountTheLocalWallClock) {
    // POSIX zone strings count westward, so the minus sign in CST-8 puts the zone eight hours east
    // of UTC.
    ZoneScope zone("CST-8");  // UTC+8, no daylight saving
    // Unix time 0 is 08:00 on the local clock, so its stamp is eight hours of milliseconds.
    const DateTime local = DateTime::LocalAt(std::chrono::system_clock::time_point{});
    EXPECT_EQ(local, At(1970, 1, 1, 8));
    EXPECT_EQ(DateUtil::GetTimeStamp(local), 8 * 3600 * 1000);
    // 16:00 UTC is local midnight: a whole number of days.
    const auto utc16 =
        std::chrono::system_clock::time_point{} + std::chrono::hours(24 * 19786 + 16);
    // 19,786 days and 16 hours in UTC plus the 8-hour offset make 19,787 whole days, which is
    // 2024-03-05 00:00.
    const DateTime midnight = DateTime::LocalAt(utc16);
    EXPECT_EQ(midnight, At(2024, 3, 5));
    EXPECT_EQ(DateUtil::GetTimeStamp(midnight) % 86400000, 0);
}

TEST(DateUtilLocalClock, NowFollowsTheZone) {
    const auto before = std::chrono::system_clock::now();
    DateTime utc{}, east{};
    {
        ZoneScope zone("UTC0");
        utc = DateUtil::NowDateTime();
    }
    {
        ZoneScope zone("CST-8");
        east = DateUtil::NowDateTime();
    }
    // With the eight hours taken out, what remains is the time that passed between the two
    // readings: not negative and below one second.
    const std::int64_t shift = east.ticks - utc.ticks - 8 * DateTime::TicksPerHour;
    EXPECT_GE(shift, 0);
    EXPECT_LT(shift, DateTime::TicksPerSecond);
    EXPECT_GE(DateTime::LocalAt(before).ticks, 0);
}

TEST(DateUtilLocalClock, EveryReaderOfNowFollowsTheWallClockSet) {
    ZoneScope zone("CST-8");
    const auto noonUtc =
        std::chrono::system_clock::time_point{} + std::chrono::hours(24 * 19787 + 4);
    auto instant = noonUtc;
    // The clock reads the captured variable by reference, so changing it moves the time without
    // another SetWallClock call.
    DateTime::SetWallClock([&instant] { return instant; });
    EXPECT_EQ(DateTime::Now(), At(2024, 3, 5, 12));
    EXPECT_EQ(DateUtil::NowDateTime(), At(2024, 3, 5, 12));
    instant += std::chrono::seconds(90);
    EXPECT_EQ(DateUtil::GetCurrentTimeStamp(), DateUtil::GetTimeStamp(At(2024, 3, 5, 12, 1, 30)));
    // Set back, the clock goes back: readers see the earlier time.
    instant -= std::chrono::hours(1);
    EXPECT_EQ(DateTime::Now(), At(2024, 3, 5, 11, 1, 30));

    // Must run before the captured variable goes out of scope, or later readers of the clock would
    // call a lambda with a dangling reference.
    DateTime::SetWallClock(nullptr);
    const auto device = DateTime::LocalAt(std::chrono::system_clock::now());
    EXPECT_LT(std::abs(DateTime::Now().ticks - device.ticks), 60 * DateTime::TicksPerSecond);
}

}  // namespace
