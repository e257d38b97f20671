/*
 * Converts between float and byte colours, one channel at a time, and prints the byte form.
 */
#include "engine/math/Color32.h"

#include <ostream>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

std::uint8_t ToByte(float channel) {
    // Clamping first keeps the rounded number within 0 to 255, so the narrowing cast cannot wrap.
    return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
}

float ToChannel(std::uint8_t byte) {
    return static_cast<float>(byte) / 255.0f;
}

}  // namespace

Color32::Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32::operator Color() const {
    return {ToChannel(r), ToChannel(g), ToChannel(b), ToChannel(a)};
}

std::ostream& operator<<(std::ostream& out, Color32 c) {
    // The int conversions matter: a stream would print a std::uint8_t as a character.
    return out << "RGBA(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ", " << int{c.a}
               << ')';
}

}  // namespace engine
