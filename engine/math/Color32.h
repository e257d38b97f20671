#pragma once
// An RGBA colour with one byte per channel, as stored in images and packed vertex colours.
//
// To Color: each byte divided by 255. From Color: each channel clamped to [0, 1], then
// value·255 rounded half to even (so 0.5 gives 128).

#include <boost/describe/class.hpp>
#include <cstdint>
#include <iosfwd>

#include "engine/math/Color.h"

namespace engine {

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
        : r(r), g(g), b(b), a(a) {}
    Color32(Color c);  // implicit, like the conversion back
    operator Color() const;

    friend constexpr bool operator==(Color32 x, Color32 y) = default;
};

// "RGBA(r, g, b, a)" with the byte values, for diagnostics and test output.
std::ostream& operator<<(std::ostream& out, Color32 c);

BOOST_DESCRIBE_STRUCT(Color32, (), (r, g, b, a))

}  // namespace engine
