#pragma once
// A 2D point or direction in single precision: screen and UI positions, sizes, planar offsets.
//
// == is approximate: vectors closer than 1e-5 (squared distance below about 1e-10) are equal.
// normalized() of a vector no longer than 1e-5 is zero.

#include <boost/describe/class.hpp>
#include <iosfwd>

#include "engine/math/Mathf.h"

namespace engine {

struct Vector3;
struct Vector4;

// Every vector converts implicitly to the others: widening fills with 0, narrowing drops the
// extra components. Each type owns the conversions *from* itself, so there is exactly one
// path between any two and explicit conversions are never ambiguous.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}
    constexpr operator Vector3() const;
    constexpr operator Vector4() const;

    static const Vector2 zero;
    static const Vector2 one;
    static const Vector2 up;
    static const Vector2 down;
    static const Vector2 left;
    static const Vector2 right;
    static const Vector2 positiveInfinity;
    static const Vector2 negativeInfinity;

    float magnitude() const;
    float sqrMagnitude() const;
    Vector2 normalized() const;
    void Normalize();
    void Set(float newX, float newY);
    void Scale(Vector2 factors);

    static float Dot(Vector2 a, Vector2 b);
    static float Distance(Vector2 a, Vector2 b);
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);  // t clamped to [0, 1]
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t);
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    static Vector2 Scale(Vector2 a, Vector2 b);
    static Vector2 ClampMagnitude(Vector2 v, float maxLength);
    static Vector2 Min(Vector2 a, Vector2 b);
    static Vector2 Max(Vector2 a, Vector2 b);
    static Vector2 Perpendicular(Vector2 direction);  // turned 90 degrees counter-clockwise
    static Vector2 Reflect(Vector2 direction, Vector2 normal);
    // Degrees in [0, 180]; 0 when either vector is (nearly) zero.
    static float Angle(Vector2 from, Vector2 to);
    // Angle() with the sign of the turn from `from` to `to`, counter-clockwise positive.
    static float SignedAngle(Vector2 from, Vector2 to);

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 v) { return {-v.x, -v.y}; }
    friend constexpr Vector2 operator*(Vector2 v, float d) { return {v.x * d, v.y * d}; }
    friend constexpr Vector2 operator*(float d, Vector2 v) { return {v.x * d, v.y * d}; }
    friend constexpr Vector2 operator/(Vector2 v, float d) { return {v.x / d, v.y / d}; }
    friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
    Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    Vector2& operator-=(Vector2 other) { return *this = *this - other; }
    Vector2& operator*=(float d) { return *this = *this * d; }
    Vector2& operator/=(float d) { return *this = *this / d; }
    friend bool operator==(Vector2 a, Vector2 b);
};

// "(x, y)" for diagnostics and test output; game texts go through the text formatter.
std::ostream& operator<<(std::ostream& out, Vector2 v);

BOOST_DESCRIBE_STRUCT(Vector2, (), (x, y))

inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};
inline constexpr Vector2 Vector2::positiveInfinity{Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector2 Vector2::negativeInfinity{Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity};

}  // namespace engine
