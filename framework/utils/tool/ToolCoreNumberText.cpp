/*
 * Formats numbers and durations as display text: short units, clock times, zero-padded scores and
 * single digits of a number. The formatters keep no state between calls. Arguments that cannot be
 * used, such as a negative length, are logged and answered with an empty text or -1 instead of
 * being thrown.
 */
#include "engine/math/Mathf.h"
#include "engine/text/TextArg.h"
#include "engine/text/TextFormat.h"
#include "framework/core/date/DateTime.h"
#include "framework/utils/tool/ToolCore.h"

namespace {

// The single-precision value nearest to 0.001, widened: one step of the short units.
constexpr double kThousandth = static_cast<double>(0.001f);

// Expects a value of 0 or more; from 100 on, all digits are kept.
std::string TwoDigits(std::int64_t value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

// Values below 1000, negative ones included, are printed whole, without decimals or suffix.
// 1234567 with _retain 1 is scaled to about 1234.6, then to about 1.23, and reads "1.2" plus
// _Suffix[1].
std::string ToolCore::ValueShortUnit(std::int64_t _value, int _retain) {
    if (_retain < 0 || _retain > 99) {
        engine::Debug::LogError("ToolCore.ValueShortUnit: cannot keep " + std::to_string(_retain) +
                                " decimals");
        return {};
    }
    if (_value < 1000) return std::to_string(_value);
    double x = static_cast<double>(_value);
    std::size_t step = 0;
    // The test comes before the rounding: 999 999 stays in thousands as "1000.0k".
    while (true) {
        x *= kThousandth;
        if (x < 1000.0) break;
        // The largest 64-bit value, about 9.2e18, ends at step 5, so _Suffix needs entries 0 to 5.
        ++step;
    }
    return engine::TextArg(x).Format("F" + std::to_string(_retain)) + std::string(_Suffix[step]);
}

std::string ToolCore::GetTimeShow(int _second) {
    // A negative duration reads as 0.
    const int seconds = _second < 0 ? 0 : _second;
    // Hours are not wrapped at a day: 90000 seconds read "25:00:00", while ConvertSecondtoSp turns
    // them into "01:00:00".
    const int hours = engine::Mathf::TruncToInt(static_cast<float>(seconds) / 3600.0f);
    const int minutes = engine::Mathf::TruncToInt(static_cast<float>(seconds) / 60.0f) % 60;
    return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds % 60);
}

std::string ToolCore::ConvertSecondtoSp(int seconds) {
    const int total = seconds < 0 ? 0 : seconds;
    return engine::TextFormat::Format("{0}:{1}:{2}", TwoDigits(total / 3600 % 24),
                                      TwoDigits(total / 60 % 60), TwoDigits(total % 60));
}

std::string ToolCore::SetZeroNumberText(int _score, int _length) {
    if (_length < 0) {
        engine::Debug::LogError("ToolCore.SetZeroNumberText: length " + std::to_string(_length) +
                                " is negative");
        return {};
    }
    const std::string text = std::to_string(_score);
    const auto length = static_cast<std::size_t>(_length);
    // A score too long for the field shows as its highest number: 123456 in five places gives
    // "99999", while 42 gives "00042".
    if (text.size() > length) return std::string(length, '9');
    return std::string(length - text.size(), '0') + text;
}

// Positions count from the left, starting at 0: position 0 of 507 is 5. Pointing at a minus sign
// or before the text is logged; running past its end returns -1 silently.
int ToolCore::GetNumbyNum(int num, int wei) {
    const std::string text = std::to_string(num);
    if (wei < 0 ||
        (wei < static_cast<int>(text.size()) && text[static_cast<std::size_t>(wei)] == '-')) {
        engine::Debug::LogError("ToolCore.GetNumbyNum: position " + std::to_string(wei) + " of " +
                                text + " is no digit");
        return -1;
    }
    if (wei >= static_cast<int>(text.size())) return -1;
    return text[static_cast<std::size_t>(wei)] - '0';
}

std::int64_t ToolCore::GetCurrentTimeTick() {
    return DateTime::Now().ticks;
}

std::string ToolCore::ConverttoDataALL(int sec) {
    engine::Debug::LogError("ToolCore.ConverttoDataALL: year 0, month 0, day 0 plus " +
                            std::to_string(sec) + " s is no date");
    return {};
}
