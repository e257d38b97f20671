#pragma once
// An axis-aligned box given by its center and its extents (half its size). Points on the
// faces are inside, and boxes that only touch intersect. == compares center and extents
// approximately, like vectors.

#include <boost/describe/class.hpp>
#include <iosfwd>

#include "engine/math/Vector3.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 center, Vector3 size) : center(center), extents(size * 0.5f) {}

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }

    void SetSize(Vector3 size) { extents = size * 0.5f; }
    void SetMinMax(Vector3 min, Vector3 max);
    // Grows the box just enough to hold the point, or the other box.
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    void Expand(float amount);  // adds amount to the size on every axis
    void Expand(Vector3 amount);

    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;

    friend bool operator==(const Bounds& a, const Bounds& b) {
        return a.center == b.center && a.extents == b.extents;
    }
};

// "Center: (…), Extents: (…)" for diagnostics and test output.
std::ostream& operator<<(std::ostream& out, const Bounds& bounds);

BOOST_DESCRIBE_STRUCT(Bounds, (), (center, extents))

}  // namespace engine
