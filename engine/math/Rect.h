#pragma once
// An axis-aligned 2D rectangle given by its corner (x, y) and its size. x grows right and
// y grows up, as in the engine's UI space. xMin is always x and xMax is always x + width, so a
// rectangle with a negative size has xMax < xMin and contains nothing unless a test is asked to
// allow that inverse. == is exact.

#include <boost/describe/class.hpp>
#include <iosfwd>

#include "engine/math/Vector2.h"

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height)
        : x(x), y(y), width(width), height(height) {}
    constexpr Rect(Vector2 position, Vector2 size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static const Rect zero;
    static Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax);

    Vector2 position() const { return {x, y}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const;
    Vector2 min() const { return {xMin(), yMin()}; }
    Vector2 max() const { return {xMax(), yMax()}; }
    float xMin() const { return x; }
    float xMax() const { return x + width; }
    float yMin() const { return y; }
    float yMax() const { return y + height; }

    void SetCenter(Vector2 center);  // keeps the size
    void SetMinMax(Vector2 min, Vector2 max);

    // The minimum edges are inside, the maximum edges outside, so tiled rectangles never
    // both contain a point. With allowInverse, negative sizes are made positive first.
    bool Contains(Vector2 point, bool allowInverse = false) const;
    // True when the interiors share some area; rectangles that only touch do not overlap.
    bool Overlaps(const Rect& other, bool allowInverse = false) const;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// "(x:…, y:…, width:…, height:…)" for diagnostics and test output.
std::ostream& operator<<(std::ostream& out, const Rect& rect);

BOOST_DESCRIBE_STRUCT(Rect, (), (x, y, width, height))

inline constexpr Rect Rect::zero{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace engine
