#pragma once
// How a cell that holds no text reads as text, the way the import compares and converts it:
// numbers in their shortest form that reads back to the same double ("1.5", "3", "1e+21"),
// booleans "True" / "False", and numbers in a date format as "yyyy-MM-dd HH:mm:ss".
//
// A date is a count of days (the fraction is the time of day, rounded to the second) from the
// workbook's epoch: 1899-12-31 as day 0 in the 1900 system, which counts a 29 February 1900 that
// never was (day 60, read as the 28th), so that days from 61 on count from 1899-12-30; 1904-01-01
// as day 0 in the 1904 system. Counts before the epoch or after 9999-12-31 are no date.

#include <optional>
#include <string>
#include <string_view>

struct CellText {
    static std::string Number(double value);
    static std::string Boolean(bool value) { return value ? "True" : "False"; }
    static std::optional<std::string> Date(double days, bool system1904);

    // Whether a cell of number format `id` (built in, or custom with `code`) shows a date or a
    // time: the built-in date formats 14 to 22, 27 to 36, 45 to 47 and 50 to 58, or a code with
    // a date or time letter (y, m, d, h, s) outside quoted text, escapes and [..] sections.
    static bool IsDateFormat(int id, std::string_view code);
};
