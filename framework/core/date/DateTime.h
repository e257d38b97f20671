#pragma once
// A calendar date and time of day, counted in ticks of 100 nanoseconds from 0001-01-01 00:00:00
// of the proleptic Gregorian calendar, with no time zone: it is whatever wall clock it was read
// from. The valid range is the years 1 to 9999.
//
// The local clock is read with localtime_r's zone offset (the standard library of our compiler
// has no time-zone support in <chrono>). Now reads the one wall clock of the game: the device's,
// or the one a test sets with SetWallClock, so that every reader of local time (save stamps,
// time away, item stamps) sees the same scripted time.

#include <chrono>
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>

struct DateTime {
    static constexpr std::int64_t TicksPerMillisecond = 10000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;
    // 1970-01-01 00:00:00.
    static constexpr std::int64_t UnixEpochTicks = 719162 * TicksPerDay;
    // 9999-12-31 23:59:59.9999999.
    static constexpr std::int64_t MaxTicks = 3652059 * TicksPerDay - 1;

    std::int64_t ticks = 0;

    // Nothing for a day that is not in the calendar or a time outside the day.
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0,
                                             int minute = 0, int second = 0, int millisecond = 0);
    // Nothing outside 0 to MaxTicks.
    static std::optional<DateTime> FromTicks(std::int64_t ticks);

    // The local wall-clock time now: of the wall clock's instant, in the process's zone.
    static DateTime Now();
    // Replaces the wall clock; an empty function restores the device's.
    using WallClock = std::function<std::chrono::system_clock::time_point()>;
    static void SetWallClock(WallClock clock);
    // The local wall-clock time at `instant`, in the zone the process is set to (TZ).
    static DateTime LocalAt(std::chrono::system_clock::time_point instant);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    // The same day at 00:00:00.
    DateTime Date() const { return {ticks - ticks % TicksPerDay}; }

    friend constexpr auto operator<=>(DateTime, DateTime) = default;
};
