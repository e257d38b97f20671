/*
 * Copies a JSON text in one pass from left to right, replacing only what it can mend in place:
 * malformed UTF-8 and lone surrogate escapes in strings, and numbers too large for a double. Other
 * faults are copied unchanged for the parser to report. Along the way it counts the plain values,
 * so that each replaced number can be recorded by its index among them and its offset in the
 * input.
 */
#include "engine/reflect/JsonSalvage.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <system_error>

namespace engine {
namespace {

// Malformed bytes are replaced by bytes, a malformed escape by an escape. One bad byte becomes
// three, so the result can be longer than the input.
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";
constexpr std::string_view kReplacementEscape = "\\uFFFD";

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Accepts any mix of these characters, so a malformed run such as 1-2 is taken as one piece and
// copied for the parser.
bool IsNumberCharacter(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

bool IsLetter(char c) {
    return c >= 'a' && c <= 'z';
}

// The length of the well-formed UTF-8 character at the start of `text`, or 0 (overlong forms,
// encoded surrogates and values past U+10FFFF are not well-formed).
std::size_t Utf8Length(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    // C0 and C1 could only start overlong forms, and bytes above F4 only values past U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // E0 80 80 would spell U+0000 in three bytes, and ED A0 80 the surrogate D800; the
        // narrower second-byte ranges refuse both.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        // ASCII ends up here as well, so the caller must handle bytes below 0x80 first.
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
    }
    return length;
}

// The code unit of a "\uXXXX" escape at the start of `text`, if it is one.
std::optional<std::uint16_t> EscapedUnit(std::string_view text) {
    if (text.size() < 6 || text[0] != '\\' || text[1] != 'u') return std::nullopt;
    std::uint16_t unit = 0;
    const auto [end, error] = std::from_chars(text.data() + 2, text.data() + 6, unit, 16);
    if (error != std::errc() || end != text.data() + 6) return std::nullopt;
    return unit;
}

// A character above U+FFFF is escaped as a high unit followed by a low one; either of them alone
// encodes nothing.
bool IsHighSurrogate(std::uint16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(std::uint16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Good for one Run, which moves the result out. It only views the text, which must outlive it.
// Each branch of Run moves at_ forward, so the loop ends.
class Repairer {
public:
    explicit Repairer(std::string_view text) : text_(text) { result_.text.reserve(text.size()); }

    JsonSalvage::Result Run() {
        while (at_ < text_.size()) {
            const char c = text_[at_];
            if (c == '"') {
                CopyString();
            } else if (IsNumberCharacter(c)) {
                CopyNumber();
            } else if (IsLetter(c)) {
                CopyWhile(IsLetter);
                ++values_;
            } else {
                result_.text += c;
                ++at_;
            }
        }
        return std::move(result_);
    }

private:
    void CopyWhile(bool (*keep)(char)) {
        const std::size_t start = at_;
        while (at_ < text_.size() && keep(text_[at_])) ++at_;
        result_.text += text_.substr(start, at_ - start);
    }

    void CopyNumber() {
        const std::size_t start = at_;
        while (at_ < text_.size() && IsNumberCharacter(text_[at_])) ++at_;
        const std::string_view literal = text_.substr(start, at_ - start);
        // In {"a":1,"b":1e999} the second number becomes 0 and is recorded with index 1 and offset
        // 11: names are not counted, and the offset is that of the input, not of the repaired
        // text.
        if (JsonSalvage::IsBeyondDoubleRange(literal)) {
            result_.text += '0';
            result_.overflows.push_back({values_, start});
            ++result_.repairs;
        } else {
            result_.text += literal;
        }
        ++values_;
    }

    void CopyString() {
        result_.text += text_[at_++];
        while (at_ < text_.size() && text_[at_] != '"') {
            const std::string_view rest = text_.substr(at_);
            if (rest[0] == '\\') {
                // An escaped quote is consumed here together with its backslash, so it does not
                // end the string.
                CopyEscape(rest);
            } else if (static_cast<unsigned char>(rest[0]) < 0x80) {
                result_.text += rest[0];
                ++at_;
            } else if (const std::size_t length = Utf8Length(rest); length > 0) {
                result_.text += rest.substr(0, length);
                at_ += length;
            } else {
                // Skips a single byte, so that a character cut short can't swallow the closing
                // quote. Two leftover bytes give two replacements and two repairs.
                Replace(kReplacementCharacter, 1);
            }
        }
        if (at_ == text_.size()) return;  // unterminated: the parser will say so
        result_.text += text_[at_++];
        // A member name is followed by ':'; everything else in quotes is a value.
        std::size_t next = at_;
        while (next < text_.size() && IsSpace(text_[next])) ++next;
        if (next == text_.size() || text_[next] != ':') ++values_;
    }

    void CopyEscape(std::string_view rest) {
        const std::optional<std::uint16_t> unit = EscapedUnit(rest);
        if (!unit) {  // any other escape, good or bad, is the parser's to judge
            // A backslash may be the last character of the text, hence the limit.
            result_.text += rest.substr(0, std::min<std::size_t>(2, rest.size()));
            at_ += std::min<std::size_t>(2, rest.size());
            return;
        }
        if (IsHighSurrogate(*unit)) {
            // EscapedUnit matched six characters, so substr(6) stays within the text.
            const std::optional<std::uint16_t> next = EscapedUnit(rest.substr(6));
            if (next && IsLowSurrogate(*next)) {
                result_.text += rest.substr(0, 12);
                at_ += 12;
                return;
            }
        }
        if (IsHighSurrogate(*unit) || IsLowSurrogate(*unit)) {
            Replace(kReplacementEscape, 6);
            return;
        }
        result_.text += rest.substr(0, 6);
        at_ += 6;
    }

    void Replace(std::string_view replacement, std::size_t skipped) {
        result_.text += replacement;
        at_ += skipped;
        ++result_.repairs;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    std::size_t values_ = 0;
    JsonSalvage::Result result_;
};

}  // namespace

JsonSalvage::Result JsonSalvage::Repair(std::string_view text) {
    return Repairer(text).Run();
}

bool JsonSalvage::IsBeyondDoubleRange(std::string_view literal) {
    double ignored = 0.0;
    const auto [end, error] =
        std::from_chars(literal.data(), literal.data() + literal.size(), ignored);
    // from_chars gives this error for numbers too large and too small alike, so the rest tells
    // them apart.
    if (error != std::errc::result_out_of_range) return false;
    // Out of range either way: too large when the first significant digit, once the exponent is
    // applied, stands above the units place (too small ones stand far below it).
    if (literal.starts_with('-')) literal.remove_prefix(1);
    const std::size_t exponentAt = literal.find_first_of("eE");
    const std::string_view mantissa = literal.substr(0, exponentAt);
    // Without a point, the units digit is the last one of the mantissa. 12.5 gives a magnitude of
    // 1, and 0.05 gives -2.
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) return false;  // zero is never out of range
    // The decimal exponent of the first significant digit, before the written exponent.
    std::int64_t magnitude = first < point ? static_cast<std::int64_t>(point - first) - 1
                                           : -static_cast<std::int64_t>(first - point);
    if (exponentAt != std::string_view::npos) {
        std::string_view exponent = literal.substr(exponentAt + 1);
        const bool negative = exponent.starts_with('-');
        if (negative || exponent.starts_with('+')) exponent.remove_prefix(1);
        constexpr std::int64_t kFarEnough = 1'000'000'000;  // saturates: no literal needs more
        std::int64_t value = 0;
        for (const char digit : exponent) {
            if (digit < '0' || digit > '9') break;
            // The cap keeps an endless row of exponent digits from overflowing the integer.
            value = std::min(kFarEnough, value * 10 + (digit - '0'));
        }
        magnitude += negative ? -value : value;
    }
    // 0.001e400 gives -3 + 400 = 397, too large; 1e-999 gives -999, too small, and is left as it
    // is.
    return magnitude > 0;
}

}  // namespace engine
