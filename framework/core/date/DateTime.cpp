/*
 * Converts between a tick count and calendar parts, and turns an instant of the wall clock into
 * local ticks. Dates go through the day count of std::chrono, shifted by the days between year 1
 * and 1970, while times of day are plain remainders and divisions. FromParts and FromTicks check
 * their input; the readers rely on ticks being within the valid range.
 */
#include "framework/core/date/DateTime.h"

#include <ctime>

namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kDaysBeforeUnixEpoch = DateTime::UnixEpochTicks / DateTime::TicksPerDay;

chrono::year_month_day CalendarDay(std::int64_t ticks) {
    // Ticks are not negative in the valid range, so the division rounds down to the start of the
    // day. UnixEpochTicks gives 719162 - 719162 = 0, which is 1970-01-01.
    const auto daysSinceUnix = ticks / DateTime::TicksPerDay - kDaysBeforeUnixEpoch;
    return chrono::year_month_day(chrono::sys_days(chrono::days(daysSinceUnix)));
}

std::int64_t TimeOfDay(std::int64_t ticks) {
    return ticks % DateTime::TicksPerDay;
}

}  // namespace

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute,
                                            int second, int millisecond) {
    // Checked before the chrono types are built, because they store small integers and could turn
    // an oversized value into a plausible date.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) {
        return std::nullopt;
    }
    const chrono::year_month_day date{chrono::year(year),
                                      chrono::month(static_cast<unsigned>(month)),
                                      chrono::day(static_cast<unsigned>(day))};
    // Catches days that pass the range check but are missing from their month, such as 30
    // February.
    if (!date.ok()) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
        millisecond < 0 || millisecond > 999) {
        return std::nullopt;
    }
    const std::int64_t days =
        chrono::sys_days(date).time_since_epoch().count() + kDaysBeforeUnixEpoch;
    return DateTime{days * TicksPerDay + hour * TicksPerHour + minute * TicksPerMinute +
                    second * TicksPerSecond + millisecond * TicksPerMillisecond};
}

std::optional<DateTime> DateTime::FromTicks(std::int64_t ticks) {
    if (ticks < 0 || ticks > MaxTicks) return std::nullopt;
    return DateTime{ticks};
}

namespace {

DateTime::WallClock& HeldWallClock() {
    // Built on first use, so a caller running during static initialization still finds a
    // constructed function.
    static DateTime::WallClock clock;
    return clock;
}

}  // namespace

DateTime DateTime::Now() {
    const WallClock& clock = HeldWallClock();
    return LocalAt(clock ? clock() : chrono::system_clock::now());
}

void DateTime::SetWallClock(WallClock clock) {
    HeldWallClock() = std::move(clock);
}

DateTime DateTime::LocalAt(chrono::system_clock::time_point instant) {
    const std::time_t seconds = chrono::system_clock::to_time_t(instant);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Ticks since the Unix epoch in UTC, shifted by the zone's offset at that instant.
    const auto unixTicks =
        chrono::duration_cast<chrono::duration<std::int64_t, std::ratio<1, 10000000>>>(
            instant.time_since_epoch())
            .count();
    // tm_gmtoff is in seconds east of UTC, daylight saving included: 3600 adds 36,000,000,000
    // ticks, one hour.
    return DateTime{unixTicks + UnixEpochTicks +
                    static_cast<std::int64_t>(local.tm_gmtoff) * TicksPerSecond};
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(ticks).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks).day()));
}
int DateTime::Hour() const {
    return static_cast<int>(TimeOfDay(ticks) / TicksPerHour);
}
int DateTime::Minute() const {
    // At 17:04:09 the day holds 1024 whole minutes, and 1024 % 60 leaves 4. Second and Millisecond
    // work the same way.
    return static_cast<int>(TimeOfDay(ticks) / TicksPerMinute % 60);
}
int DateTime::Second() const {
    return static_cast<int>(TimeOfDay(ticks) / TicksPerSecond % 60);
}
int DateTime::Millisecond() const {
    return static_cast<int>(TimeOfDay(ticks) / TicksPerMillisecond % 1000);
}
