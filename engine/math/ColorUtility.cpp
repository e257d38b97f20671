/*
 * Turns a colour text into a Color. A leading '#' sends the rest to the hex parser, and any other
 * text is looked up in the name table. Both routes produce a Color32, which becomes a float colour
 * only after parsing has succeeded.
 */
#include "engine/math/ColorUtility.h"

#include <array>
#include <cstdint>
#include <optional>

#include "engine/math/Color32.h"

namespace engine {
namespace {

struct NamedColor {
    std::string_view name;
    Color32 color;
};

// Names must be in lower case, because SameLetters lowers only the text it is given. The array
// size must match the entries: a larger one would leave blank names, which an empty text would
// match.
constexpr std::array<NamedColor, 23> kNames{{
    {"red", {255, 0, 0, 255}},           {"cyan", {0, 255, 255, 255}},
    {"blue", {0, 0, 255, 255}},          {"darkblue", {0, 0, 160, 255}},
    {"lightblue", {173, 216, 230, 255}}, {"purple", {128, 0, 128, 255}},
    {"yellow", {255, 255, 0, 255}},      {"lime", {0, 255, 0, 255}},
    {"fuchsia", {255, 0, 255, 255}},     {"white", {255, 255, 255, 255}},
    {"silver", {192, 192, 192, 255}},    {"grey", {128, 128, 128, 255}},
    {"gray", {128, 128, 128, 255}},      {"black", {0, 0, 0, 255}},
    {"orange", {255, 165, 0, 255}},      {"brown", {165, 42, 42, 255}},
    {"maroon", {128, 0, 0, 255}},        {"green", {0, 128, 0, 255}},
    {"olive", {128, 128, 0, 255}},       {"navy", {0, 0, 128, 255}},
    {"teal", {0, 128, 128, 255}},        {"aqua", {0, 255, 255, 255}},
    {"magenta", {255, 0, 255, 255}},
}};

// The optional keeps an invalid character apart from the valid digit 0.
std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

bool SameLetters(std::string_view text, std::string_view lowerName) {
    if (text.size() != lowerName.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Upper and lower case ASCII letters are 32 apart; doing this by hand keeps the comparison
        // independent of the locale.
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] + 32) : text[i];
        if (c != lowerName[i]) return false;
    }
    return true;
}

std::optional<Color32> ParseHex(std::string_view digits) {
    const std::size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
    const bool doubled = n <= 4;
    const std::size_t channels = doubled ? n : n / 2;
    // Alpha starts at 255, so the forms with three or six digits, which never write it, come out
    // opaque.
    std::array<std::uint8_t, 4> bytes{0, 0, 0, 255};
    for (std::size_t channel = 0; channel < channels; ++channel) {
        if (doubled) {
            const auto digit = HexDigit(digits[channel]);
            if (!digit) return std::nullopt;
            // Multiplying by 17 repeats the digit: 8 becomes 8 * 16 + 8 = 136, the same as "88".
            bytes[channel] = static_cast<std::uint8_t>(*digit * 17);
        } else {
            const auto high = HexDigit(digits[2 * channel]);
            const auto low = HexDigit(digits[2 * channel + 1]);
            if (!high || !low) return std::nullopt;
            // The first digit is the high one: "a0" gives 10 * 16 + 0 = 160.
            bytes[channel] = static_cast<std::uint8_t>(*high * 16 + *low);
        }
    }
    return Color32(bytes[0], bytes[1], bytes[2], bytes[3]);
}

}  // namespace

bool ColorUtility::TryParseHtmlString(std::string_view text, Color& color) {
    std::optional<Color32> parsed;
    if (!text.empty() && text.front() == '#') {
        // A lone '#' leaves no digits, and ParseHex rejects that by its length.
        parsed = ParseHex(text.substr(1));
    } else {
        for (const NamedColor& named : kNames) {
            // The names are all different, so at most one entry matches and running on to the end
            // changes nothing.
            if (SameLetters(text, named.name)) parsed = named.color;
        }
    }
    if (!parsed) return false;
    color = *parsed;
    return true;
}

}  // namespace engine
