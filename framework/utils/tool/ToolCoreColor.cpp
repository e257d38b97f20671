/*
 * Converts colours to "#RRGGBB" or "#RRGGBBAA" text and back. Writing packs the four channels into
 * one 32-bit value, red in the top byte and alpha in the lowest, and prints its digits. Reading
 * goes through Read, whose pattern check must come first because the digit decoding behind it does
 * no checking of its own. The two HexToColor forms differ only in whether the caller learns of a
 * failed read.
 */
#include <optional>
#include <regex>

#include "engine/math/Mathf.h"
#include "framework/utils/tool/ToolCore.h"

namespace {

// Expects 0..1 (0.2 gives 51); a larger value would need more than 8 bits and carry into the
// neighbouring channel when ColorRGBAToInt adds them up.
std::uint32_t Channel(float value) {
    return static_cast<std::uint32_t>(engine::Mathf::RoundToInt(value * 255.0f));
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return c - 'A' + 10;  // the pattern admits nothing else
}

// High digit first: "7F" is 7 * 16 + 15 = 127. The caller makes sure that at + 1 is still inside
// the text.
std::uint8_t ByteAt(std::string_view digits, std::size_t at) {
    return static_cast<std::uint8_t>(HexDigit(digits[at]) * 16 + HexDigit(digits[at + 1]));
}

// Fills from the right, four bits at a time, so unused places keep their '0': 0xA5 with a count of
// 4 gives "00A5". Bits beyond count digits are dropped.
std::string HexDigits(std::uint32_t value, int count) {
    constexpr const char* kDigits = "0123456789ABCDEF";
    std::string text(static_cast<std::size_t>(count), '0');
    for (int i = count - 1; i >= 0; --i, value >>= 4)
        text[static_cast<std::size_t>(i)] = kDigits[value & 15];
    return text;
}

bool MatchesHexPattern(std::string_view hex) {
    static const std::regex pattern(ToolCore::hexRegex.data(), ToolCore::hexRegex.size());
    return std::regex_match(hex.begin(), hex.end(), pattern);
}

constexpr engine::Color32 kTransparentBlack{0, 0, 0, 0};
constexpr engine::Color32 kOpaqueBlack{0, 0, 0, 255};

// The colour the text gives for the type; nothing when it is no colour, or has fewer digits than
// the type reads (the pattern admits three, four and seven).
std::optional<engine::Color32> Read(std::string_view hex, ColorType colorType) {
    if (!MatchesHexPattern(hex)) return std::nullopt;
    const std::string_view digits = hex.substr(hex.front() == '#' ? 1 : 0);
    switch (colorType) {
        case ColorType::RRGGBB:
            if (digits.size() < 6) return std::nullopt;
            return engine::Color32(ByteAt(digits, 0), ByteAt(digits, 2), ByteAt(digits, 4), 255);
        case ColorType::RRGGBBAA:
            if (digits.size() < 8) return std::nullopt;
            return engine::Color32(ByteAt(digits, 0), ByteAt(digits, 2), ByteAt(digits, 4),
                                   ByteAt(digits, 6));
    }
    // Reached for a colorType outside the two cases; it counts as a successful read.
    return kOpaqueBlack;
}

}  // namespace

std::uint32_t ToolCore::ColorRGBAToInt(engine::Color c) {
    return (Channel(c.r) << 24) + (Channel(c.g) << 16) + (Channel(c.b) << 8) + Channel(c.a);
}

std::string ToolCore::ColorToHex(engine::Color32 color, ColorType colorType) {
    const std::uint32_t value = ColorRGBAToInt(engine::Color(color));
    // The shift drops alpha, the lowest byte: 0x11223344 becomes 0x112233.
    if (colorType == ColorType::RRGGBB) return "#" + HexDigits(value >> 8, 6);
    return "#" + HexDigits(value, 8);
}

engine::Color32 ToolCore::HexToColor(std::string_view hex, ColorType colorType) {
    return Read(hex, colorType).value_or(kTransparentBlack);
}

bool ToolCore::HexToColor(std::string_view hex, engine::Color32& color, ColorType colorType) {
    const std::optional<engine::Color32> read = Read(hex, colorType);
    // A failed read overwrites the caller's colour too; the old value is not kept.
    color = read.value_or(kTransparentBlack);
    return read.has_value();
}
