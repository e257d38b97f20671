/*
 * Turns numeric cell values into text and decides which number formats mean a date. Date rounds a
 * day count to whole seconds, splits it into day and time, shifts the day to a 1970 base by the
 * workbook's epoch, and has FromDays work out the calendar date by integer arithmetic alone.
 * IsDateFormat judges by the format's id first and scans the code only for custom formats. The
 * functions keep no state, so they can be called in any order.
 */
#include "tools/content/sheets/CellText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

// The civil date of a count of days from 1970-01-01 (proleptic Gregorian calendar).
struct CivilDate {
    std::int64_t year;
    int month;
    int day;
};

CivilDate FromDays(std::int64_t days) {
    // Moves day 0 to 0000-03-01. With years starting in March the leap day is the last day of its
    // year, so the month lengths before it never vary.
    days += 719468;
    // An era is 400 years, 146097 days. The correction for negative counts makes the division
    // round down, so dayOfEra stays between 0 and 146096.
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    // Takes out the leap days passed so far, so that dividing by 365 gives a year from 0 to 399.
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Months count from March = 0, so 10 and 11 are January and February, which belong to the next
    // calendar year. 1970-01-01 has dayOfYear 306: monthIndex 10, day 1, month 1.
    const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    const int month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

// Days from 1970-01-01 to the epochs' day 0.
constexpr std::int64_t kEpoch1900 = -25568;  // 1899-12-31
constexpr std::int64_t kEpoch1904 = -24107;  // 1904-01-01
constexpr double kLastDay1900 = 2958465;     // 9999-12-31

}  // namespace

std::string CellText::Number(double value) {
    // The shortest form of a double takes at most 24 characters, so 32 hold it. No terminating
    // zero is written; result.ptr marks the end.
    std::array<char, 32> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    return std::string(text.data(), result.ptr);
}

std::optional<std::string> CellText::Date(double days, bool system1904) {
    // Day 0 of the 1904 system is day 1462 of the 1900 system, so its last day has a number that
    // much lower.
    const double last = system1904 ? kLastDay1900 - 1462 : kLastDay1900;
    // NaN and infinities must go before llround, which has no defined result for them. The bound
    // is last + 1 so that times during the last day pass.
    if (!std::isfinite(days) || days < 0 || days >= last + 1) return std::nullopt;
    // Rounding before the split lets a time carry into the next day: 1.999999 days is 172799.9
    // seconds, rounds to 172800 and reads as day 2, 00:00:00 instead of 24:00:00.
    std::int64_t seconds = std::llround(days * 86400.0);
    std::int64_t whole = seconds / 86400;
    seconds %= 86400;
    std::int64_t epoch = kEpoch1904;
    if (!system1904) {
        // Day 60 is the 29 February 1900 that the 1900 system counts; it reads as the 28th.
        epoch = whole >= 60 ? kEpoch1900 - 1 : kEpoch1900;
    }
    // In the 1900 system days 59 and 60 both come to −25509, 1900-02-28, and day 61 to −25508,
    // 1900-03-01.
    const CivilDate date = FromDays(epoch + whole);
    // Rounding up in the last half second of 9999-12-31 reaches the year 10000, which the check on
    // days let through.
    if (date.year > 9999) return std::nullopt;
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", static_cast<int>(date.year),
                  date.month, date.day, static_cast<int>(seconds / 3600),
                  static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    return std::string(text);
}

bool CellText::IsDateFormat(int id, std::string_view code) {
    if ((id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) ||
        (id >= 50 && id <= 58)) {
        return true;
    }
    if (id < 164) return false;  // the other built-in formats show numbers
    bool quoted = false;
    bool bracket = false;
    // Letters count only outside quotes and brackets: 0 "days" and [Red]0 are numbers despite
    // their d. An open quote is tested first, so a bracket inside quoted text opens nothing.
    for (std::size_t at = 0; at < code.size(); ++at) {
        const char c = code[at];
        if (quoted) {
            quoted = c != '"';
        } else if (bracket) {
            bracket = c != ']';
        } else if (c == '"') {
            quoted = true;
        } else if (c == '[') {
            bracket = true;
        } else if (c == '\\' || c == '_' || c == '*') {
            ++at;  // the next character is shown as it is (or is padding)
        } else if (c == ';') {
            break;  // the first section decides
        } else {
            switch (c) {
                case 'y':
                case 'Y':
                case 'm':
                case 'M':
                case 'd':
                case 'D':
                case 'h':
                case 'H':
                case 's':
                case 'S':
                    return true;
                default:
                    break;
            }
        }
    }
    return false;
}
