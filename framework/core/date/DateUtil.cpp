/*
 * Translates between text, millisecond stamps and DateTime. Parse is the centre of the text side:
 * it trims the input, tries a date at the front, then a time, and the public parse methods differ
 * only in what they return when it fails. The small Take helpers consume a string_view from the
 * front as they match, so each step continues where the last one stopped.
 */
#include "framework/core/date/DateUtil.h"

#include <charconv>

#include "engine/log/Debug.h"
#include "engine/text/TextFormat.h"

namespace {

constexpr std::int64_t kEpochTicks = DateTime::UnixEpochTicks;

// Reads an unsigned number of `minDigits` to `maxDigits` digits at the front of `text`.
std::optional<int> TakeNumber(std::string_view& text, std::size_t minDigits,
                              std::size_t maxDigits) {
    std::size_t length = 0;
    while (length < text.size() && length < maxDigits && text[length] >= '0' &&
           text[length] <= '9') {
        ++length;
    }
    // The view is still untouched here, so a failed read consumes nothing.
    if (length < minDigits) return std::nullopt;
    int value = 0;
    // Callers ask for at most four digits, so the value fits an int and the conversion cannot
    // overflow.
    std::from_chars(text.data(), text.data() + length, value);
    text.remove_prefix(length);
    return value;
}

bool Take(std::string_view& text, char c) {
    if (text.empty() || text.front() != c) return false;
    text.remove_prefix(1);
    return true;
}

struct Clock {
    int hour = 0, minute = 0, second = 0;
    std::int64_t fraction = 0;  // ticks
};

// "H:mm", "H:mm:ss" or "H:mm:ss.fffffff", the whole of `text`.
std::optional<Clock> ParseClock(std::string_view text) {
    Clock clock;
    const auto hour = TakeNumber(text, 1, 2);
    if (!hour || !Take(text, ':')) return std::nullopt;
    const auto minute = TakeNumber(text, 2, 2);
    if (!minute) return std::nullopt;
    clock.hour = *hour;
    clock.minute = *minute;
    if (Take(text, ':')) {
        const auto second = TakeNumber(text, 2, 2);
        if (!second) return std::nullopt;
        clock.second = *second;
        if (Take(text, '.')) {
            // Each digit is worth a tenth of the one before: ".25" adds 2 * 1,000,000 and 5 *
            // 100,000, giving 2,500,000 ticks, a quarter of a second. An eighth digit is left in
            // the text and fails the check for leftovers below.
            std::int64_t scale = DateTime::TicksPerSecond;
            std::size_t digits = 0;
            while (!text.empty() && text.front() >= '0' && text.front() <= '9' && digits < 7) {
                scale /= 10;
                clock.fraction += (text.front() - '0') * scale;
                text.remove_prefix(1);
                ++digits;
            }
            // A point must be followed by a digit, so "12:30:15." is refused.
            if (digits == 0) return std::nullopt;
        }
    }
    if (!text.empty() || clock.hour > 23 || clock.minute > 59 || clock.second > 59) {
        return std::nullopt;
    }
    return clock;
}

// The numbers as read, not yet checked against the calendar; DateTime::FromParts does that.
struct CalendarDate {
    int year = 0, month = 0, day = 0;
};

// "yyyy-M-d" with "-", "/" or "." between the parts, at the front of `text`.
std::optional<CalendarDate> TakeDate(std::string_view& text) {
    const auto year = TakeNumber(text, 4, 4);
    if (!year || text.empty()) return std::nullopt;
    // The first separator found must also stand before the day: "2024/3/5" passes, "2024-3/5" does
    // not.
    const char separator = text.front();
    if (separator != '-' && separator != '/' && separator != '.') return std::nullopt;
    text.remove_prefix(1);
    const auto month = TakeNumber(text, 1, 2);
    if (!month || !Take(text, separator)) return std::nullopt;
    const auto day = TakeNumber(text, 1, 2);
    if (!day) return std::nullopt;
    return CalendarDate{*year, *month, *day};
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\r\f\v";
    // The result is a view into the caller's characters and lives no longer than they do.
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

DateTime DateUtil::Epoch() {
    return DateTime{kEpochTicks};
}

std::int64_t DateUtil::GetTimeStamp(DateTime date) {
    return (date.ticks - kEpochTicks) / DateTime::TicksPerMillisecond;
}

bool DateUtil::IsInCalendar(std::int64_t stamp) {
    // The epoch is a whole number of days, so the first stamp divides exactly to -62135596800000.
    // The last one, 253402300799999, is the final whole millisecond of year 9999.
    constexpr std::int64_t kFirst = -kEpochTicks / DateTime::TicksPerMillisecond;
    constexpr std::int64_t kLast =
        (DateTime::MaxTicks - kEpochTicks) / DateTime::TicksPerMillisecond;
    return stamp >= kFirst && stamp <= kLast;
}

DateTime DateUtil::ParseTimeStamp(std::int64_t stamp) {
    // The range test comes before the multiplication by 10000, which a huge stamp could overflow.
    if (!IsInCalendar(stamp)) {
        engine::Debug::LogError("DateUtil.ParseTimeStamp: " + std::to_string(stamp) +
                                " is outside the calendar");
        return Epoch();
    }
    return DateTime{kEpochTicks + stamp * DateTime::TicksPerMillisecond};
}

std::string DateUtil::FormateDateTime(DateTime date) {
    return engine::TextFormat::Format("{0:D4}-{1:D2}-{2:D2} {3:D2}:{4:D2}:{5:D2}", date.Year(),
                                      date.Month(), date.Day(), date.Hour(), date.Minute(),
                                      date.Second());
}

std::string DateUtil::FormateDate(DateTime date) {
    return engine::TextFormat::Format("{0:D4}-{1:D2}-{2:D2}", date.Year(), date.Month(),
                                      date.Day());
}

std::optional<DateTime> DateUtil::Parse(std::string_view text) {
    text = Trimmed(text);
    if (text.empty()) return std::nullopt;
    // TakeDate may consume part of its view before failing, so it gets a copy and the time-only
    // branch still sees the full text. A time such as "17:04" cannot pass for a date, because the
    // year needs four digits.
    std::string_view rest = text;
    const auto date = TakeDate(rest);
    if (!date) {
        // A time alone is today's.
        const auto clock = ParseClock(text);
        if (!clock) return std::nullopt;
        return DateTime{NowDateTime().Date().ticks + clock->hour * DateTime::TicksPerHour +
                        clock->minute * DateTime::TicksPerMinute +
                        clock->second * DateTime::TicksPerSecond + clock->fraction};
    }
    Clock clock;
    // After "2024-03-05T17:04" the rest is "T17:04". A date alone leaves nothing and keeps the
    // clock at midnight; a lone "T" leaves an empty time, which ParseClock refuses.
    if (!rest.empty()) {
        if (rest.front() != ' ' && rest.front() != 'T') return std::nullopt;
        const auto parsed = ParseClock(Trimmed(rest.substr(1)));
        if (!parsed) return std::nullopt;
        clock = *parsed;
    }
    const auto day = DateTime::FromParts(date->year, date->month, date->day, clock.hour,
                                         clock.minute, clock.second);
    if (!day) return std::nullopt;
    // Added last because FromParts takes nothing finer than milliseconds. The fraction is at most
    // 9,999,999 ticks, so it cannot reach the next second.
    return DateTime{day->ticks + clock.fraction};
}

bool DateUtil::TryParseDateTime(std::string_view text, DateTime& date) {
    // Set before parsing, so the caller holds the current time on failure, which
    // ParseDateTimeOrNow relies on.
    date = NowDateTime();
    const auto parsed = Parse(text);
    if (!parsed) return false;
    date = *parsed;
    return true;
}

DateTime DateUtil::ParseDateTimeOrNow(std::string_view text, bool& ok) {
    DateTime date;
    ok = TryParseDateTime(text, date);
    return date;
}

DateTime DateUtil::ParseDateTimeOrNow(std::string_view text) {
    bool ok = false;
    return ParseDateTimeOrNow(text, ok);
}

DateTime DateUtil::ParseDateTimeOrZero(std::string_view text) {
    return Parse(text).value_or(Epoch());
}

bool DateUtil::IsSameDay(DateTime date1, DateTime date2) {
    // Compares midnights, so 23:59 and 00:01 two minutes later are different days.
    return date1.Date() == date2.Date();
}
