#pragma once
// A finite number as a string of decimal digits, for fixed-point texts.
//
// Floats and doubles start from their shortest round-trip digits (0.1f is "1" at the first
// decimal, not 0.100000001490116...), so a fixed-point text agrees with the general text of the
// same value. Rounding then works on those decimal digits, halves away from zero: 2.675f to two
// decimals is 2.68 and 0.125 is 0.13, whatever the binary value below them.

#include <cstdint>
#include <string>

namespace engine {

class DecimalNumber {
public:
    // Callers pass finite values only; NaN and infinities have no digits.
    static DecimalNumber From(float value);
    static DecimalNumber From(double value);
    static DecimalNumber From(std::int64_t value);
    static DecimalNumber From(std::uint64_t value);

    void RoundToDecimals(int decimals);

    bool negative() const { return negative_; }
    bool IsZero() const { return digits_.empty(); }

    // The digits before the decimal point, without leading zeros: "" when the integer part is 0.
    std::string IntegerDigits() const;
    // Exactly `count` digits after the decimal point, padded with zeros.
    std::string FractionDigits(int count) const;

private:
    DecimalNumber(bool negative, std::string digits, int pointPosition);
    template <typename T>
    static DecimalNumber FromFloatingPoint(T value);

    bool negative_ = false;
    std::string digits_;     // significant digits, no leading or trailing zeros; empty for zero
    int pointPosition_ = 0;  // how many of the digits stand before the point (may be <= 0 or more
                             // than there are digits)
};

}  // namespace engine
