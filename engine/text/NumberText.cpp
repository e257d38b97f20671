#include "engine/text/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

// printf's "%.*g" already has the wanted shape (switch points, trailing zeros removed, a sign
// and at least two exponent digits); only the exponent letter differs.
// Near the end of the range the rounded digits can name a number past it ("1.79769313486232E+308"
// is beyond DBL_MAX), a text nothing can read back; there the shortest text that reads back as
// the same value is written instead.
template <typename T>
std::string GeneralForm(T value, int digits) {
    if (!std::isfinite(value)) return std::string(Mathf::NonFiniteName(value));
    char buffer[64];
    auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    // Only the top of the range can round past it; the check costs a parse, so it runs there.
    T readBack{};
    if (std::fabs(value) > std::numeric_limits<T>::max() / 2 &&
        std::from_chars(buffer, result.ptr, readBack).ec == std::errc::result_out_of_range)
        result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general);
    std::string text(buffer, result.ptr);
    std::replace(text.begin(), text.end(), 'e', 'E');
    return text;
}

}  // namespace

std::string NumberText::Format(float value) {
    return GeneralForm(value, kFloatDigits);
}

std::string NumberText::Format(double value) {
    return GeneralForm(value, kDoubleDigits);
}

double NumberText::JsonNumber(float value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    double result = 0.0;
    std::from_chars(buffer, end, result);
    return result;
}

std::string NumberText::FormatJsonDouble(double value) {
    std::string text = Format(value);
    if (std::isfinite(value) && text.find_first_of(".E") == std::string::npos) text += ".0";
    return text;
}

}  // namespace engine
