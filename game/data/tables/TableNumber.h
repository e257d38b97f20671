#pragma once
// Whole numbers made from table and tuning values. Content is outside input, so a value that
// has no whole number in int's range (NaN, an infinity, or beyond the range, as a division by a
// zero-length segment gives) is not a silent fault: it writes one error line and saturates
// (NaN gives 0, the rest INT_MIN or INT_MAX), as Mathf::TruncToInt does, with this one line in
// place of Mathf's, naming the value:
//   "<what>: <value> has no whole number in int's range; <result> is used"

#include <string_view>

struct TableNumber {
    // `value` truncated toward zero; `what` names the value in the error line.
    static int TruncToInt(float value, std::string_view what);
};
