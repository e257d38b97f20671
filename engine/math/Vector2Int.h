#pragma once
// A 2D integer vector: grid cells, board coordinates, pixel sizes. == is exact. It converts
// implicitly to Vector2; the other way goes through FloorToInt, CeilToInt or RoundToInt.

#include <boost/describe/class.hpp>
#include <cstddef>
#include <functional>
#include <iosfwd>

#include "engine/math/Vector2.h"

namespace engine {

struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x, int y) : x(x), y(y) {}
    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    static const Vector2Int zero;
    static const Vector2Int one;
    static const Vector2Int up;
    static const Vector2Int down;
    static const Vector2Int left;
    static const Vector2Int right;

    float magnitude() const;
    int sqrMagnitude() const;
    void Set(int newX, int newY);
    void Clamp(Vector2Int min, Vector2Int max);

    static float Distance(Vector2Int a, Vector2Int b);
    static Vector2Int Min(Vector2Int a, Vector2Int b);
    static Vector2Int Max(Vector2Int a, Vector2Int b);
    static Vector2Int Scale(Vector2Int a, Vector2Int b);
    static Vector2Int FloorToInt(Vector2 v);
    static Vector2Int CeilToInt(Vector2 v);
    static Vector2Int RoundToInt(Vector2 v);  // halves to even

    friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) {
        return {a.x + b.x, a.y + b.y};
    }
    friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) {
        return {a.x - b.x, a.y - b.y};
    }
    friend constexpr Vector2Int operator-(Vector2Int v) { return {-v.x, -v.y}; }
    friend constexpr Vector2Int operator*(Vector2Int v, int d) { return {v.x * d, v.y * d}; }
    friend constexpr Vector2Int operator*(int d, Vector2Int v) { return {v.x * d, v.y * d}; }
    friend constexpr Vector2Int operator*(Vector2Int a, Vector2Int b) {
        return {a.x * b.x, a.y * b.y};
    }
    // Integer division toward zero. Dividing by zero logs an error and gives zero.
    friend Vector2Int operator/(Vector2Int v, int d);
    Vector2Int& operator+=(Vector2Int other) { return *this = *this + other; }
    Vector2Int& operator-=(Vector2Int other) { return *this = *this - other; }
    Vector2Int& operator*=(int d) { return *this = *this * d; }
    friend constexpr bool operator==(Vector2Int a, Vector2Int b) = default;
};

// "(x, y)" for diagnostics and test output.
std::ostream& operator<<(std::ostream& out, Vector2Int v);

BOOST_DESCRIBE_STRUCT(Vector2Int, (), (x, y))

inline constexpr Vector2Int Vector2Int::zero{0, 0};
inline constexpr Vector2Int Vector2Int::one{1, 1};
inline constexpr Vector2Int Vector2Int::up{0, 1};
inline constexpr Vector2Int Vector2Int::down{0, -1};
inline constexpr Vector2Int Vector2Int::left{-1, 0};
inline constexpr Vector2Int Vector2Int::right{1, 0};

}  // namespace engine

// Cells are used as keys of unordered containers.
template <>
struct std::hash<engine::Vector2Int> {
    std::size_t operator()(engine::Vector2Int v) const noexcept {
        const auto packed = (static_cast<unsigned long long>(static_cast<unsigned>(v.x)) << 32) |
                            static_cast<unsigned>(v.y);
        return std::hash<unsigned long long>{}(packed);
    }
};
