/*
 * Checks the conversions between hex text, byte colours and a packed integer. Parsing comes in two
 * forms, one returning the colour and one writing it out and returning whether the text was a
 * colour; both run over the same table and must agree. Formatting is checked on fixed values and
 * then by a round trip through the parser.
 */
#include <gtest/gtest.h>

#include "framework/utils/tool/ToolCore.h"

namespace {

using engine::Color32;

// When isColour is false the colour is all zeros, alpha included, so only the bool tells a bad
// text from a valid transparent black.
struct HexCase {
    const char* hex;
    ColorType type;
    Color32 colour;
    bool isColour;
};

TEST(ToolCoreHex, TextToColour) {
    // Digits are read in pairs: FF = 255, 9D = 157, 09 = 9, 80 = 128. RRGGBB sets alpha to 255. An
    // unknown type gives opaque black and still counts as a colour.
    const HexCase cases[] = {
        {"FF9D09", ColorType::RRGGBB, {255, 157, 9, 255}, true},
        {"#FF9D09", ColorType::RRGGBB, {255, 157, 9, 255}, true},
        {"ff9d09", ColorType::RRGGBB, {255, 157, 9, 255}, true},
        {"FF9D0980", ColorType::RRGGBBAA, {255, 157, 9, 128}, true},
        {"#cccccc00", ColorType::RRGGBBAA, {204, 204, 204, 0}, true},
        {"FF9D0980", ColorType::RRGGBB, {255, 157, 9, 255}, true},  // alpha digits ignored
        {"FF9D0G", ColorType::RRGGBB, {0, 0, 0, 0}, false},
        {"", ColorType::RRGGBB, {0, 0, 0, 0}, false},
        {"#", ColorType::RRGGBB, {0, 0, 0, 0}, false},
        {"FF9D09A", ColorType::RRGGBB, {255, 157, 9, 255}, true},  // seven digits, six read
        // Texts the pattern admits but too short for their type are no colour.
        {"FFF", ColorType::RRGGBB, {0, 0, 0, 0}, false},
        {"#FFFF", ColorType::RRGGBB, {0, 0, 0, 0}, false},
        {"FF9D09A", ColorType::RRGGBBAA, {0, 0, 0, 0}, false},
        {"FF9D09", ColorType::RRGGBBAA, {0, 0, 0, 0}, false},
        {"FF9D09", static_cast<ColorType>(7), {0, 0, 0, 255}, true},  // unknown type
    };
    for (const HexCase& c : cases) {
        EXPECT_EQ(ToolCore::HexToColor(c.hex, c.type), c.colour) << c.hex;
        // No row expects this value, so a failed parse has to be seen overwriting it with zeros.
        Color32 written(1, 2, 3, 4);
        EXPECT_EQ(ToolCore::HexToColor(c.hex, written, c.type), c.isColour) << c.hex;
        EXPECT_EQ(written, c.colour) << c.hex;
    }
}

TEST(ToolCoreHex, ColourToTextAndBack) {
    EXPECT_EQ(ToolCore::ColorToHex({255, 157, 9, 128}, ColorType::RRGGBB), "#FF9D09");
    EXPECT_EQ(ToolCore::ColorToHex({255, 157, 9, 128}, ColorType::RRGGBBAA), "#FF9D0980");
    EXPECT_EQ(ToolCore::ColorToHex({0, 0, 0, 0}, ColorType::RRGGBB), "#000000");
    EXPECT_EQ(ToolCore::ColorToHex({0, 0, 0, 0}, ColorType::RRGGBBAA), "#00000000");
    // An unknown type is written with all four bytes, as RRGGBBAA is.
    EXPECT_EQ(ToolCore::ColorToHex({1, 2, 3, 4}, static_cast<ColorType>(9)), "#01020304");
    // Every byte survives the trip through the float colour.
    for (int v = 0; v < 256; ++v) {
        // The counter is an int because a byte could never reach 256 and end the loop. For v = 200
        // the colour is {200, 55, 200, 100}, or #C837C864 as text.
        const auto b = static_cast<std::uint8_t>(v);
        const Color32 colour(b, static_cast<std::uint8_t>(255 - v), b,
                             static_cast<std::uint8_t>(v / 2));
        EXPECT_EQ(ToolCore::HexToColor(ToolCore::ColorToHex(colour, ColorType::RRGGBBAA),
                                       ColorType::RRGGBBAA),
                  colour);
    }
}

TEST(ToolCoreHex, PackedValueRoundsHalvesToEvenInUnsignedBits) {
    // 0.5 * 255 = 127.5 rounds to 128 here, where codeStr truncates it to 127.
    EXPECT_EQ(ToolCore::ColorRGBAToInt({1.0f, 0.5f, 0.0f, 1.0f}), 0xFF8000FFu);
    // Red fills the top byte and alpha the lowest, so full red sets the highest bit and the value
    // needs an unsigned type.
    EXPECT_EQ(ToolCore::ColorRGBAToInt({1.0f, 1.0f, 1.0f, 1.0f}), 0xFFFFFFFFu);
    EXPECT_EQ(ToolCore::ColorRGBAToInt({0.0f, 0.0f, 0.0f, 0.0f}), 0u);
}

}  // namespace
