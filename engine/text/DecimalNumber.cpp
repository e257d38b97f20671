/*
 * Turns binary numbers into a decimal digit string with a point position, then rounds and reads
 * that string. The From functions deliver raw digits and the constructor brings them to one normal
 * form, which rounding and reading rely on. RoundToDecimals changes the object itself, so it has
 * to run before the digits are read: FractionDigits alone cuts the rest off without rounding.
 */
#include "engine/text/DecimalNumber.h"

#include <charconv>

namespace engine {

// Leading zeros move the point as they go, trailing ones do not: "00120" with the point at 3
// becomes "12" with the point at 1, which is 1.2. Digits that are all zeros, or none, become the
// empty string, but the sign is kept.
DecimalNumber::DecimalNumber(bool negative, std::string digits, int pointPosition)
    : negative_(negative), digits_(std::move(digits)), pointPosition_(pointPosition) {
    const auto firstNonZero = digits_.find_first_not_of('0');
    if (firstNonZero == std::string::npos) {
        digits_.clear();
        pointPosition_ = 0;
        return;
    }
    digits_.erase(0, firstNonZero);
    pointPosition_ -= static_cast<int>(firstNonZero);
    digits_.erase(digits_.find_last_not_of('0') + 1);
}

template <typename T>
DecimalNumber DecimalNumber::FromFloatingPoint(T value) {
    // The shortest scientific form, "-d.ddde+XX": the mantissa digits and a decimal exponent.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view text(buffer, result.ptr - buffer);
    const bool negative = text.front() == '-';
    const auto exponentAt = text.find('e');
    std::string digits;
    for (char c : text.substr(negative ? 1 : 0, exponentAt - (negative ? 1 : 0))) {
        if (c != '.') digits += c;
    }
    std::string_view exponentText = text.substr(exponentAt + 1);
    // from_chars rejects a leading '+', which to_chars writes for exponents that are not negative.
    if (exponentText.front() == '+') exponentText.remove_prefix(1);
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    // Scientific form has one digit before its point, hence the 1: 150 is "1.5e+02", giving digits
    // "15" and point position 3.
    return DecimalNumber(negative, std::move(digits), exponent + 1);
}

DecimalNumber DecimalNumber::From(float value) {
    return FromFloatingPoint(value);
}
DecimalNumber DecimalNumber::From(double value) {
    return FromFloatingPoint(value);
}

DecimalNumber DecimalNumber::From(std::uint64_t value) {
    std::string digits = std::to_string(value);
    const int count = static_cast<int>(digits.size());
    return DecimalNumber(false, std::move(digits), count);
}

DecimalNumber DecimalNumber::From(std::int64_t value) {
    // The magnitude in unsigned arithmetic, so that the smallest value has one too.
    const std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    DecimalNumber number = From(magnitude);
    number.negative_ = value < 0;
    return number;
}

void DecimalNumber::RoundToDecimals(int decimals) {
    // The number of leading digits that survive. It is negative when even the first digit lies
    // beyond the place after the last kept one, as with 0.004 to one decimal (-2 + 1), so the
    // result is zero.
    const long keep = static_cast<long>(pointPosition_) + decimals;
    if (keep >= static_cast<long>(digits_.size())) return;
    if (keep < 0) {
        *this = DecimalNumber(negative_, "", 0);
        return;
    }
    const bool roundUp = digits_[keep] >= '5';
    std::string digits = digits_.substr(0, keep);
    int pointPosition = pointPosition_;
    if (roundUp) {
        auto at = digits.size();
        while (at > 0 && digits[at - 1] == '9') digits[--at] = '0';
        // The carry ran through all kept digits, or none were kept. 9.996 to two decimals goes
        // from "999" to "1000" with the point moved to 2; 0.07 to one decimal goes from "" to "1"
        // with the point at 0, which is 0.1.
        if (at == 0) {
            digits.insert(digits.begin(), '1');
            ++pointPosition;
        } else {
            ++digits[at - 1];
        }
    }
    *this = DecimalNumber(negative_, std::move(digits), pointPosition);
}

std::string DecimalNumber::IntegerDigits() const {
    if (pointPosition_ <= 0) return "";
    const auto count = static_cast<std::size_t>(pointPosition_);
    std::string result = digits_.substr(0, count);
    result.append(count - result.size(), '0');
    return result;
}

std::string DecimalNumber::FractionDigits(int count) const {
    std::string result;
    for (int i = 0; i < count; ++i) {
        // Negative for the zeros between the point and the first digit: 0.05 is "5" at point
        // position -1, so its first decimal is '0' and its second is '5'.
        const long at = static_cast<long>(pointPosition_) + i;
        result += at >= 0 && at < static_cast<long>(digits_.size()) ? digits_[at] : '0';
    }
    return result;
}

}  // namespace engine
