/*
 * Pins the conversions between float colors and 8-bit colors, and the arithmetic on float colors.
 * Going to bytes, a channel is clamped to 0..1, scaled by 255 and rounded with halves to even;
 * going back, it is divided by 255, and each of the 256 byte values survives the trip. The
 * arithmetic works on all four channels, alpha included, and does not clamp.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"

namespace {

using engine::Color;
using engine::Color32;

struct ChannelCase {
    float channel;
    std::uint8_t expected;
};

class ColorToColor32 : public testing::TestWithParam<ChannelCase> {};

TEST_P(ColorToColor32, ClampsThenRoundsHalfToEven) {
    const ChannelCase c = GetParam();
    // Red and alpha carry the case while green and blue stay at opposite ends, so mixing up
    // channels fails for in-between values.
    const Color32 packed = Color(c.channel, 0.0f, 1.0f, c.channel);
    EXPECT_EQ(packed, Color32(c.expected, 0, 255, c.expected)) << c.channel;
}

// The non-finite rows fix the clamp's behavior: infinity saturates to 255, and NaN, for which
// comparisons are false, must give 0.
INSTANTIATE_TEST_SUITE_P(Channels, ColorToColor32,
                         testing::Values(ChannelCase{0.0f, 0}, ChannelCase{1.0f, 255},
                                         ChannelCase{0.5f, 128},         // 127.5 goes up to even
                                         ChannelCase{2.5f / 255.0f, 2},  // 2.5 goes down to even
                                         ChannelCase{3.5f / 255.0f, 4},  // 3.5 goes up to even
                                         ChannelCase{0.2f, 51},          // 51.0000008 is no half
                                         ChannelCase{-0.5f, 0}, ChannelCase{7.0f, 255},
                                         ChannelCase{std::numeric_limits<float>::infinity(), 255},
                                         ChannelCase{std::numeric_limits<float>::quiet_NaN(), 0}));

TEST(ColorToColor32, HalfCasesAreExactHalvesInFloat) {
    // The table's half cases only test rounding if the product really is a half.
    EXPECT_EQ(0.5f * 255.0f, 127.5f);
    EXPECT_EQ((2.5f / 255.0f) * 255.0f, 2.5f);
    EXPECT_EQ((3.5f / 255.0f) * 255.0f, 3.5f);
}

TEST(Color32, ToColorDividesBy255AndRoundTrips) {
    const Color unpacked = Color32(255, 0, 51, 128);
    EXPECT_EQ(unpacked, Color(1.0f, 0.0f, 51.0f / 255.0f, 128.0f / 255.0f));
    // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would
    // never end.
    for (int byte = 0; byte < 256; ++byte) {
        const auto b = static_cast<std::uint8_t>(byte);
        const Color32 original(b, b, b, b);
        EXPECT_EQ(Color32(static_cast<Color>(original)), original) << byte;
    }
}

TEST(Color, EqualityIsExact) {
    EXPECT_EQ(Color(0.1f, 0.2f, 0.3f), Color(0.1f, 0.2f, 0.3f, 1.0f));
    // Floats near 0.3 are about 3e-8 apart, so adding 1e-7 gives a different value that a tolerant
    // comparison would accept.
    EXPECT_NE(Color(0.1f, 0.2f, 0.3f), Color(0.1f, 0.2f, 0.3f + 1e-7f));
}

TEST(Color, ConstantsAndArithmetic) {
    EXPECT_EQ(Color::white, Color(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_EQ(Color::black, Color(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(Color::clear, Color(0.0f, 0.0f, 0.0f, 0.0f));
    // Sums are not clamped: the two opaque alphas add up to 2.
    EXPECT_EQ(Color::red + Color::green, Color(1.0f, 1.0f, 0.0f, 2.0f));
    EXPECT_EQ(Color::white * Color(0.5f, 0.25f, 1.0f, 0.5f), Color(0.5f, 0.25f, 1.0f, 0.5f));
    EXPECT_EQ(Color::white * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(Color::white / 2.0f, 0.5f * Color::white);
    EXPECT_EQ(Color::white - Color::red, Color(0.0f, 1.0f, 1.0f, 0.0f));
    EXPECT_FLOAT_EQ(Color::white.grayscale(), 1.0f);
}

TEST(Color, LerpClampsAndLerpUnclampedExtrapolates) {
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5f), Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 3.0f), Color::white);
    EXPECT_EQ(Color::Lerp(Color::clear, Color::white, -1.0f), Color::clear);
    // From 0 towards 0.5 with t = 2 gives 0 + 0.5 * 2 = 1, past the end point.
    EXPECT_EQ(Color::LerpUnclamped(Color::clear, Color::white * 0.5f, 2.0f), Color::white);
}

}  // namespace
