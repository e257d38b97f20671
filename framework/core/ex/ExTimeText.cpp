#include <algorithm>
#include <cmath>

#include "framework/core/ex/Ex.h"

namespace {

constexpr std::int64_t kMillisecondsPerSecond = 1000;
constexpr std::int64_t kMillisecondsPerMinute = 60 * kMillisecondsPerSecond;
constexpr std::int64_t kMillisecondsPerHour = 60 * kMillisecondsPerMinute;
constexpr double kMillisecondsPerDay = 86400000.0;
// A duration is kept in 100-nanosecond ticks by the clock types it stands for; beyond this
// many milliseconds it has no such form.
constexpr double kLongestMilliseconds = 922337203685477.0;

}  // namespace

std::string Ex::getCountDownTimeFromDays(float days) {
    // Days become whole milliseconds, rounded half away from zero.
    const double milliseconds = std::round(static_cast<double>(days) * kMillisecondsPerDay);
    if (!(std::fabs(milliseconds) <= kLongestMilliseconds)) {
        engine::Debug::LogError("Ex.getCountDownTimeFromDays: " + engine::NumberText::Format(days) +
                                " days is no duration");
        return {};
    }
    // Negative durations read as 0 instead of giving negative parts.
    const auto total = std::max<std::int64_t>(static_cast<std::int64_t>(milliseconds), 0);
    const std::int64_t minutes = total / kMillisecondsPerMinute % 60;
    const std::int64_t seconds = total / kMillisecondsPerSecond % 60;
    if (total > 0) {
        return engine::TextFormat::Format("{0:#00}:{1:#00}:{2:#00}", total / kMillisecondsPerHour,
                                          minutes, seconds);
    }
    return engine::TextFormat::Format("{0:#00}:{1:#00}", minutes, seconds);
}

std::string Ex::getTimeStrFromSeconds(std::int64_t seconds) {
    std::int64_t remainder = std::max<std::int64_t>(seconds, 0);
    std::string text;
    if (remainder >= 3600) {
        text = std::to_string(remainder / 3600) + ":";
        remainder %= 3600;
    }
    text += (remainder < 600 ? "0" : "") + std::to_string(remainder / 60) + ":";
    const std::int64_t secondsPart = remainder % 60;
    text += (secondsPart <= 9 ? "0" : "") + std::to_string(secondsPart);
    return text;
}
