/*
 * Measures, blends and prints colours; Lerp only limits its factor before using LerpUnclamped's
 * formula, which blends alpha like the other channels and extrapolates for factors outside 0 to 1.
 */
#include "engine/math/Color.h"

#include <ostream>

#include "engine/math/Mathf.h"

namespace engine {

float Color::grayscale() const {
    return 0.299f * r + 0.587f * g + 0.114f * b;
}
float Color::maxColorComponent() const {
    return Mathf::Max({r, g, b});
}

Color Color::Lerp(Color a, Color b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}
Color Color::LerpUnclamped(Color a, Color b, float t) {
    return a + (b - a) * t;
}

std::ostream& operator<<(std::ostream& out, Color c) {
    return out << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}

}  // namespace engine
