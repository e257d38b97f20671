#pragma once
// An integer grid coordinate: x is the column, y the row; the row above a cell is y - 1 and the
// row below y + 1. The cells of the charge machine, of the enemy board and of level maps. Stored
// in saves and maps as {"x": .., "y": ..}.

#include <boost/describe/class.hpp>
#include <cstddef>
#include <functional>
#include <string>

struct Vector2I {
    int x = 0;
    int y = 0;

    constexpr Vector2I() = default;
    constexpr Vector2I(int x, int y) : x(x), y(y) {}

    // The city-block distance |other.x - x| + |other.y - y| (wrapping, never overflowing).
    int gridDis(Vector2I other) const;

    friend constexpr bool operator==(Vector2I, Vector2I) = default;

    std::size_t GetHashCode() const;
    // "({0}, {1})": x = 2, y = 3 gives "(2, 3)".
    std::string ToString() const;
};
BOOST_DESCRIBE_STRUCT(Vector2I, (), (x, y))

template <>
struct std::hash<Vector2I> {
    std::size_t operator()(Vector2I cell) const { return cell.GetHashCode(); }
};
