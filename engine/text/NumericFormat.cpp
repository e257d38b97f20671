/*
 * Writes a decimal number according to a format specifier. A specifier is first tested for the
 * short standard shape; anything else is parsed into a list of pieces, which is then filled with
 * digits. In both ways the number is rounded before its sign and digits are read, because rounding
 * can add an integer digit or turn the value into zero. Bad specifiers come back as an empty
 * optional with a reason, and nothing is logged here.
 */
#include "engine/text/NumericFormat.h"

#include <vector>

namespace engine {
namespace {

bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Must be called after rounding: DecimalNumber keeps its negative flag when it rounds to zero, and
// the IsZero test is what hides the minus then.
std::string Sign(const DecimalNumber& number) {
    return number.negative() && !number.IsZero() ? "-" : "";
}

// Puts a comma wherever the number of digits still to come is a multiple of three: "1234567" gets
// one before index 1 (six left) and one before index 4 (three left). Expects bare digits without a
// sign.
std::string Grouped(const std::string& digits) {
    std::string result;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) result += ',';
        result += digits[i];
    }
    return result;
}

// ---- standard specifiers -------------------------------------------------------------------

bool IsStandardSpec(std::string_view spec) {
    // The length limit keeps the precision at 99 or less. A lone unknown letter such as "x" still
    // counts as standard and ends as an error, while "F100" is too long and is treated as a custom
    // pattern.
    if (spec.empty() || spec.size() > 3 || !IsAsciiLetter(spec[0])) return false;
    for (char c : spec.substr(1)) {
        if (!IsDigit(c)) return false;
    }
    return true;
}

std::optional<std::string> FormatStandard(DecimalNumber number, bool isInteger,
                                          std::string_view spec, std::string& error) {
    // Clearing bit 0x20 turns an ASCII lower-case letter into upper case; it is valid because
    // IsStandardSpec has already established that this is a letter.
    const char letter = static_cast<char>(spec[0] & ~0x20);  // upper case
    const bool hasPrecision = spec.size() > 1;
    int precision = 0;
    for (char c : spec.substr(1)) precision = precision * 10 + (c - '0');

    if (letter == 'D') {
        if (!isInteger) {
            error = "'D' needs an integer";
            return std::nullopt;
        }
        std::string digits = number.IntegerDigits();
        if (static_cast<int>(digits.size()) < precision) {
            digits.insert(0, precision - digits.size(), '0');
        }
        // Zero has no integer digits, so without a precision, or with "D0", the padding above adds
        // nothing and the single "0" has to come from here.
        if (digits.empty()) digits = "0";
        return Sign(number) + digits;
    }
    if (letter == 'F' || letter == 'N') {
        const int decimals = hasPrecision ? precision : 2;
        number.RoundToDecimals(decimals);
        std::string integer = number.IntegerDigits();
        if (integer.empty()) integer = "0";
        std::string text = Sign(number) + (letter == 'N' ? Grouped(integer) : integer);
        if (decimals > 0) text += "." + number.FractionDigits(decimals);
        return text;
    }
    error = std::string("unknown format specifier '") + spec[0] + "'";
    return std::nullopt;
}

// ---- custom patterns -----------------------------------------------------------------------

struct CustomPattern {
    enum class Kind { Literal, Digit, Point };
    struct Piece {
        Kind kind;
        std::string literal;  // Literal only
    };
    std::vector<Piece> pieces;
    int integerPlaceholders = 0;
    int minimumIntegerDigits = 0;  // placeholders from the first '0' to the point
    int decimalPlaceholders = 0;
    int minimumDecimals = 0;  // placeholders up to the last '0' after the point
    bool grouping = false;
};

// Turns the specifier into pieces in their written order and counts the placeholders on each side
// of the point. The counts are final only after the whole text is read, which is why the digits
// are placed in a second pass by FormatCustom.
std::optional<CustomPattern> ParseCustom(std::string_view spec, std::string& error) {
    CustomPattern pattern;
    bool afterPoint = false;
    bool commaAfterPlaceholder = false;
    int firstIntegerZero = -1;
    auto literal = [&](std::string_view text) {
        pattern.pieces.push_back({CustomPattern::Kind::Literal, std::string(text)});
    };
    for (std::size_t i = 0; i < spec.size(); ++i) {
        const char c = spec[i];
        if (c == '0' || c == '#') {
            pattern.pieces.push_back({CustomPattern::Kind::Digit, {}});
            if (afterPoint) {
                ++pattern.decimalPlaceholders;
                // Overwritten at each later '0', so it ends as the position of the last one:
                // "0.0#0#" has four decimal placeholders and a minimum of three.
                if (c == '0') pattern.minimumDecimals = pattern.decimalPlaceholders;
            } else {
                if (c == '0' && firstIntegerZero < 0)
                    firstIntegerZero = pattern.integerPlaceholders;
                ++pattern.integerPlaceholders;
                if (commaAfterPlaceholder) pattern.grouping = true;
            }
        } else if (c == '.') {
            if (!afterPoint) pattern.pieces.push_back({CustomPattern::Kind::Point, {}});
            afterPoint = true;
        } else if (c == ',') {
            // Only remembers the comma; grouping starts when another integer placeholder follows.
            // "#,##0" therefore groups, while in "0,.0" the comma has no effect.
            commaAfterPlaceholder = !afterPoint && pattern.integerPlaceholders > 0;
        } else if (c == '\\') {
            if (++i == spec.size()) {
                error = "ends with an escape character";
                return std::nullopt;
            }
            literal(spec.substr(i, 1));
        } else if (c == '\'' || c == '"') {
            const auto close = spec.find(c, i + 1);
            if (close == std::string_view::npos) {
                error = "unterminated quote";
                return std::nullopt;
            }
            literal(spec.substr(i + 1, close - i - 1));
            // The loop's own increment then steps past the closing quote.
            i = close;
        } else if (c == '%' || spec.substr(i).starts_with("\u2030")) {
            error = "percent and per-mille are not supported";
            return std::nullopt;
        } else if (c == ';') {
            error = "';' sections are not supported";
            // An E counts as an exponent only when a zero follows, directly or after a sign;
            // otherwise it falls through and is copied as a literal.
            return std::nullopt;
        } else if ((c == 'E' || c == 'e') &&
                   (spec.substr(i + 1).starts_with('0') || spec.substr(i + 1).starts_with("+0") ||
                    spec.substr(i + 1).starts_with("-0"))) {
            error = "exponent formats are not supported";
            return std::nullopt;
        } else {
            literal(spec.substr(i, 1));
        }
    }
    if (firstIntegerZero >= 0) {
        // A '#' after the first '0' counts as well: "#0#" has three placeholders with the first
        // zero at index 1, so at least two digits are shown.
        pattern.minimumIntegerDigits = pattern.integerPlaceholders - firstIntegerZero;
    }
    return pattern;
}

std::string FormatCustom(DecimalNumber number, const CustomPattern& pattern) {
    number.RoundToDecimals(pattern.decimalPlaceholders);
    // Empty for values below 1, so a zero before the point appears only if a '0' placeholder asks
    // for it: 0.5 gives ".5" with "#.0" and "0.5" with "0.0".
    std::string integer = number.IntegerDigits();
    if (static_cast<int>(integer.size()) < pattern.minimumIntegerDigits) {
        integer.insert(0, pattern.minimumIntegerDigits - integer.size(), '0');
    }
    std::string fraction = number.FractionDigits(pattern.decimalPlaceholders);
    // Drops the zeros that only '#' placeholders would show: 1.5 with "0.0##" starts as "500" and
    // stops at the one required digit, "5".
    while (static_cast<int>(fraction.size()) > pattern.minimumDecimals && fraction.back() == '0') {
        fraction.pop_back();
    }

    // The sign goes in front of the whole text, ahead of any literals that open the pattern.
    std::string text = Sign(number);
    const int integerCount = static_cast<int>(integer.size());
    // Integer digit at `position` counted from the right; the group separator follows it.
    auto appendIntegerDigit = [&](int position) {
        text += integer[integerCount - 1 - position];
        // Positions count from the right, so a comma follows the digits at 3, 6 and so on. For
        // 1234 with "#,##0" the '1' stands at position 3 and gives "1,234".
        if (pattern.grouping && position > 0 && position % 3 == 0) text += ',';
    };
    int integerPlaceholder = 0;
    int decimalPlaceholder = 0;
    bool afterPoint = false;
    for (const auto& piece : pattern.pieces) {
        switch (piece.kind) {
            case CustomPattern::Kind::Literal:
                text += piece.literal;
                break;
            case CustomPattern::Kind::Point:
                // Without integer placeholders the integer digits still stand before the point.
                if (pattern.integerPlaceholders == 0) text += integer;
                if (!fraction.empty()) text += '.';
                afterPoint = true;
                break;
            case CustomPattern::Kind::Digit:
                if (afterPoint) {
                    if (decimalPlaceholder < static_cast<int>(fraction.size())) {
                        text += fraction[decimalPlaceholder];
                    }
                    ++decimalPlaceholder;
                    break;
                }
                {
                    // Placeholders are matched to digits from the right. With "#00" and 1234 the
                    // first one covers positions 3 down to 2 and writes "12", and the others write
                    // '3' and '4'. With "###" and 5 the first two find no digit at their positions
                    // and write nothing.
                    const int position = pattern.integerPlaceholders - 1 - integerPlaceholder;
                    // The first placeholder also takes every digit the pattern has no room for.
                    const int highest = integerPlaceholder == 0 ? integerCount - 1 : position;
                    for (int p = highest; p >= position; --p) {
                        if (p < integerCount) appendIntegerDigit(p);
                    }
                    ++integerPlaceholder;
                }
                break;
        }
    }
    return text;
}

}  // namespace

// The number is rounded inside the formatters, on their own copy, so the caller's value stays as
// it was.
std::optional<std::string> NumericFormat::TryFormat(DecimalNumber number, bool isInteger,
                                                    std::string_view spec, std::string& error) {
    if (IsStandardSpec(spec)) return FormatStandard(std::move(number), isInteger, spec, error);
    auto pattern = ParseCustom(spec, error);
    if (!pattern) return std::nullopt;
    return FormatCustom(std::move(number), *pattern);
}

}  // namespace engine
