/*
 * Converts between UTF-8 and UTF-16 and measures, cuts and pads UTF-8 text in UTF-16 units. UTF-8
 * is read through DecodeNext, one code point at a time, and written through AppendUtf8, which does
 * no checking: its callers replace surrogates before they call it. Length and Left add up
 * UnitCount, and the padding helpers measure with Length, so all of them agree on how long a text
 * is. No state is kept between calls.
 */
#include "engine/text/Utf16.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Both ends belong to the range.
bool InRange(unsigned char byte, unsigned char low, unsigned char high) {
    return byte >= low && byte <= high;
}

// Decodes the code point at `pos` and moves past it; an ill-formed part gives U+FFFD and moves
// past that part only, so the byte that broke a sequence starts the next one.
char32_t DecodeNext(std::string_view utf8, std::size_t& pos) {
    // `pos` must be inside the text. At least this byte is consumed whatever follows, so the
    // callers' loops come to an end even on broken input.
    const auto lead = static_cast<unsigned char>(utf8[pos++]);
    if (lead < 0x80) return lead;
    int continuation = 0;
    // The limits for the second byte alone; the bytes after it may be anything from 0x80 to 0xBF.
    // Four lead bytes narrow them below.
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
    char32_t codePoint = 0;
    if (InRange(lead, 0xC2, 0xDF)) {
        continuation = 1;
        codePoint = lead & 0x1F;
    } else if (InRange(lead, 0xE0, 0xEF)) {
        continuation = 2;
        codePoint = lead & 0x0F;
        if (lead == 0xE0) secondLow = 0xA0;   // no overlong forms
        if (lead == 0xED) secondHigh = 0x9F;  // no encoded surrogates
    } else if (InRange(lead, 0xF0, 0xF4)) {
        continuation = 3;
        codePoint = lead & 0x07;
        if (lead == 0xF0) secondLow = 0x90;   // no overlong forms
        if (lead == 0xF4) secondHigh = 0x8F;  // nothing past U+10FFFF
    } else {
        // A stray continuation byte, or a lead byte that no well-formed sequence starts with
        // (0xC0, 0xC1, 0xF5 and up).
        return kReplacement;
    }
    for (int i = 0; i < continuation; ++i) {
        if (pos >= utf8.size()) return kReplacement;
        const auto byte = static_cast<unsigned char>(utf8[pos]);
        const bool valid =
            i == 0 ? InRange(byte, secondLow, secondHigh) : InRange(byte, 0x80, 0xBF);
        // `pos` still stands on the bad byte, so it is read again as a lead: E2 82 41 gives U+FFFD
        // and then 'A'.
        if (!valid) return kReplacement;
        // Each continuation byte adds six bits. For E4 B8 AD the value goes 0x4, 0x138, 0x4E2D.
        codePoint = (codePoint << 6) | (byte & 0x3F);
        ++pos;
    }
    return codePoint;
}

std::size_t UnitCount(char32_t codePoint) {
    return codePoint > 0xFFFF ? 2 : 1;
}

// The code point must be no surrogate and at most U+10FFFF, which is not checked here. The lead
// byte takes the top bits and each further byte six more: U+00E9 becomes C3 A9.
void AppendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// `count` is in UTF-16 units, not bytes. A char16_t that is no surrogate is one whole character,
// and U+FFFD is one unit too, so each repeat adds exactly one unit, though it may take up to three
// bytes.
std::string Padding(std::size_t count, char16_t padding) {
    std::string one;
    AppendUtf8(one, IsHighSurrogate(padding) || IsLowSurrogate(padding) ? kReplacement : padding);
    std::string result;
    for (std::size_t i = 0; i < count; ++i) result += one;
    return result;
}

}  // namespace

std::u16string Utf16::FromUtf8(std::string_view utf8) {
    std::u16string result;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t codePoint = DecodeNext(utf8, pos);
        if (codePoint > 0xFFFF) {
            // Past the BMP, the 20 bits left after subtracting 0x10000 are split in two halves of
            // ten. U+1F600 leaves 0xF600, which gives 0xD83D and 0xDE00.
            const char32_t offset = codePoint - 0x10000;
            result += static_cast<char16_t>(0xD800 + (offset >> 10));
            result += static_cast<char16_t>(0xDC00 + (offset & 0x3FF));
        } else {
            result += static_cast<char16_t>(codePoint);
        }
    }
    return result;
}

std::string Utf16::ToUtf8(std::u16string_view utf16) {
    std::string result;
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t unit = utf16[i];
        // The bound is tested before the next unit is read, so a high surrogate at the very end
        // falls to the replacement branch.
        if (IsHighSurrogate(unit) && i + 1 < utf16.size() && IsLowSurrogate(utf16[i + 1])) {
            // Steps over the low half, which would otherwise be met again as a lone surrogate.
            const char32_t low = utf16[++i];
            AppendUtf8(result, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (low - 0xDC00));
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            AppendUtf8(result, kReplacement);
        } else {
            AppendUtf8(result, unit);
        }
    }
    return result;
}

std::size_t Utf16::Length(std::string_view utf8) {
    std::size_t units = 0;
    for (std::size_t pos = 0; pos < utf8.size();) units += UnitCount(DecodeNext(utf8, pos));
    return units;
}

std::string Utf16::Left(std::string_view utf8, std::size_t units) {
    std::string result;
    std::size_t taken = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t codePoint = DecodeNext(utf8, pos);
        taken += UnitCount(codePoint);
        // Tested before the character is added, so one that does not fit is left out whole: "a😀b"
        // cut to 2 units gives "a", as the emoji would bring the count to 3.
        if (taken > units) break;
        AppendUtf8(result, codePoint);
    }
    return result;
}

std::string Utf16::EscapeUnit(char16_t unit) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string result = "\\u";
    // Highest four bits first, with leading zeros kept: 0x4E2D gives 4, E, 2, D.
    for (int shift = 12; shift >= 0; shift -= 4) result += kHex[(unit >> shift) & 0xF];
    return result;
}

std::string Utf16::PadLeft(std::string_view utf8, std::size_t totalUnits, char16_t padding) {
    const std::size_t length = Length(utf8);
    // Also keeps the unsigned subtraction below from wrapping round. "你好" padded to 5 gets three
    // spaces, since it counts as 2 units and not as 6 bytes.
    if (length >= totalUnits) return std::string(utf8);
    return Padding(totalUnits - length, padding) + std::string(utf8);
}

std::string Utf16::PadRight(std::string_view utf8, std::size_t totalUnits, char16_t padding) {
    const std::size_t length = Length(utf8);
    if (length >= totalUnits) return std::string(utf8);
    return std::string(utf8) + Padding(totalUnits - length, padding);
}

}  // namespace engine
