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

std::string WithUpperExponent(const char* begin, const char* end) {
    std::string text(begin, end);
    std::replace(text.begin(), text.end(), 'e', 'E');
    return text;
}

// The shortest text that reads back as `value`, in the library's own general layout.
template <typename T>
std::string ShortestGeneral(T value) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general);
    return WithUpperExponent(buffer, result.ptr);
}

template <typename T>
bool ReadsBack(const std::string& text, T value) {
    T readBack{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), readBack);
    return result.ec == std::errc() && readBack == value;
}

// printf's "%.*g" already has the wanted shape (switch points, trailing zeros removed, a sign
// and at least two exponent digits); only the exponent letter differs.
// Near the end of the range the rounded digits can name a number past it ("1.79769313486232E+308"
// is beyond DBL_MAX), a text nothing can read back; there the shortest text that reads back as
// the same value is written instead.
template <typename T>
std::string GeneralForm(T value, int digits) {
    if (!std::isfinite(value)) return std::string(Mathf::NonFiniteName(value));
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    // Only the top of the range can round past it; the check costs a parse, so it runs there.
    T readBack{};
    if (std::fabs(value) > std::numeric_limits<T>::max() / 2 &&
        std::from_chars(buffer, result.ptr, readBack).ec == std::errc::result_out_of_range)
        return ShortestGeneral(value);
    return WithUpperExponent(buffer, result.ptr);
}

// The significant digits of the shortest text that reads back as `value` (finite).
template <typename T>
int ShortestDigits(T value) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    int digits = 0;
    for (const char* at = buffer; at != result.ptr && *at != 'e'; ++at)
        digits += *at >= '0' && *at <= '9';
    return digits;
}

// The general form with `minimum` digits, or more where the value needs them to read back.
// The nearest text of at least the shortest text's digits is no farther from the value than the
// shortest text, so it reads back, except where the value's rounding interval is narrower on
// one side: below a power of two. There the text is read back, and where it does not come back
// the same (2^803 gives "5.334411546303883E+241", which is not it) the shortest text is
// written ("5.334411546303884E+241").
template <typename T>
std::string RoundTripForm(T value, int minimum) {
    if (!std::isfinite(value)) return GeneralForm(value, minimum);
    // Most values read back from `minimum` digits: then the shortest text has no more digits, so
    // that text is the one asked for, and the shortest digits need not be worked out.
    if (std::string text = GeneralForm(value, minimum); ReadsBack(text, value)) return text;
    std::string text = GeneralForm(value, std::max(ShortestDigits(value), minimum));
    int exponent = 0;
    if (std::fabs(std::frexp(value, &exponent)) == T(0.5) && !ReadsBack(text, value))
        return ShortestGeneral(value);
    return text;
}

}  // namespace

std::string NumberText::Format(float value) {
    return GeneralForm(value, kFloatDigits);
}

std::string NumberText::Format(double value) {
    return GeneralForm(value, kDoubleDigits);
}

std::string NumberText::FormatJson(float value) {
    return RoundTripForm(value, kFloatDigits);
}

double NumberText::JsonNumber(float value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    double result = 0.0;
    std::from_chars(buffer, end, result);
    return result;
}

std::string NumberText::FormatJsonDouble(double value) {
    std::string text = RoundTripForm(value, kDoubleDigits);
    if (std::isfinite(value) && text.find_first_of(".E") == std::string::npos) text += ".0";
    return text;
}

}  // namespace engine
