#pragma once
// Dates of the local wall clock and millisecond time stamps counted from 1970-01-01 00:00:00 of
// that same clock (no time zone anywhere: a device east of UTC makes larger stamps than the
// Unix time). The save time and the offline rewards are such stamps.
//
// Parsing is tolerant, as a general date parser is: a date "yyyy-MM-dd" (or with "/" or "."
// between the parts; month and day may have one digit), optionally followed by a space or "T"
// and a time "H:mm", "H:mm:ss" or "H:mm:ss.fffffff"; or a time alone, which is today's. Space
// around the text is ignored.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/date/DateTime.h"

struct DateUtil {
    static constexpr std::string_view DATE_TIME_FORMATE = "yyyy-MM-dd HH:mm:ss";
    static constexpr std::string_view DATE_FORMATE = "yyyy-MM-dd";

    static DateTime NowDateTime() { return DateTime::Now(); }
    static std::int64_t GetCurrentTimeStamp() { return GetTimeStamp(NowDateTime()); }
    // Whole milliseconds since the epoch, truncated toward zero.
    static std::int64_t GetTimeStamp(DateTime date);
    // The epoch plus `stamp` milliseconds. A stamp outside the calendar (stamps come from saves)
    // gives the epoch, with an error line.
    static DateTime ParseTimeStamp(std::int64_t stamp);
    // Whether ParseTimeStamp can place `stamp` on the calendar.
    static bool IsInCalendar(std::int64_t stamp);

    static std::string FormateDateTime(DateTime date);  // "2024-03-05 17:04:09"
    static std::string FormateDate(DateTime date);      // "2024-03-05"

    // `date` is set to now first; false for an empty text or one that is no date.
    static bool TryParseDateTime(std::string_view text, DateTime& date);
    static DateTime ParseDateTimeOrNow(std::string_view text, bool& ok);
    static DateTime ParseDateTimeOrNow(std::string_view text);
    // The epoch for an empty text or one that is no date.
    static DateTime ParseDateTimeOrZero(std::string_view text);

    static bool IsSameDay(DateTime date1, DateTime date2);

    // 1970-01-01 00:00:00.
    static DateTime Epoch();

private:
    static std::optional<DateTime> Parse(std::string_view text);
};
