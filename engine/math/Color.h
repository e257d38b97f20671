/*
 * Defines the float colour value that blending, tinting and the byte-colour conversions work on.
 * Its operators return new values, treat alpha like any other channel and clamp nothing, so
 * multiplying by 0.5 also halves the opacity.
 */
#pragma once
// An RGBA colour with float channels, nominally in [0, 1] (arithmetic may leave that range).
// == is exact, channel by channel.

#include <boost/describe/class.hpp>
#include <iosfwd>

namespace engine {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    // Gives transparent black, the same value as `clear`; the three-channel constructor below
    // gives an opaque colour instead.
    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a) : r(r), g(g), b(b), a(a) {}
    constexpr Color(float r, float g, float b) : r(r), g(g), b(b), a(1.0f) {}

    // The constants are only declared here, because Color is still incomplete inside its own body;
    // their constexpr definitions follow the class.
    static const Color red;
    static const Color green;
    static const Color blue;
    static const Color white;
    static const Color black;
    static const Color yellow;
    static const Color cyan;
    static const Color magenta;
    static const Color gray;
    static const Color grey;
    static const Color clear;

    float grayscale() const;          // perceived brightness: 0.299 r + 0.587 g + 0.114 b
    float maxColorComponent() const;  // of r, g and b

    static Color Lerp(Color a, Color b, float t);  // t clamped to [0, 1]
    static Color LerpUnclamped(Color a, Color b, float t);

    // Adding two opaque colours gives an alpha of 2.
    friend constexpr Color operator+(Color x, Color y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    // Channels may become negative, which LerpUnclamped needs when it blends towards a darker
    // colour.
    friend constexpr Color operator-(Color x, Color y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    // Channel by channel, as when tinting.
    friend constexpr Color operator*(Color x, Color y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend constexpr Color operator*(Color c, float d) {
        return {c.r * d, c.g * d, c.b * d, c.a * d};
    }
    friend constexpr Color operator*(float d, Color c) { return c * d; }
    friend constexpr Color operator/(Color c, float d) {
        return {c.r / d, c.g / d, c.b / d, c.a / d};
    }
    // A colour with a NaN channel is not equal even to itself.
    friend constexpr bool operator==(Color x, Color y) = default;
};

// "RGBA(r, g, b, a)" for diagnostics and test output.
std::ostream& operator<<(std::ostream& out, Color c);

// The description sees only the members listed here, so a new channel must be added to the list
// too.
BOOST_DESCRIBE_STRUCT(Color, (), (r, g, b, a))

inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
// Full green, unlike the name "green" in ColorUtility, which is the darker (0, 128, 0).
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
// Not pure yellow: as a Color32 it is (255, 235, 4), while the name "yellow" in ColorUtility gives
// (255, 255, 0).
inline constexpr Color Color::yellow{1.0f, 0.921568632f, 0.0156862754f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace engine
