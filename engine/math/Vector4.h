/*
 * Declares the four-float vector and completes the conversions among the float vector types.
 * Arithmetic is inline and constexpr, and the compound operators are built on it, while lengths,
 * blends and comparison are compiled separately. The conversions from the smaller vectors are
 * defined at the end, once this type is complete, so code that widens to four components must
 * include this header.
 */
#pragma once
// A four-component float vector: homogeneous points, shader values, packed parameters.
//
// == is approximate: vectors closer than 1e-5 (squared distance below about 1e-10) are equal.
// normalized() of a vector no longer than 1e-5 is zero.

#include <boost/describe/class.hpp>
#include <iosfwd>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    // Stays 0 when a shorter constructor or a widening conversion is used. A homogeneous point
    // that needs w of 1 must set it explicitly.
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    constexpr Vector4(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr Vector4(float x, float y) : x(x), y(y) {}
    // Drops z and w without dividing by w, so this is not a perspective projection.
    constexpr operator Vector2() const { return {x, y}; }
    constexpr operator Vector3() const { return {x, y, z}; }

    static const Vector4 zero;
    static const Vector4 one;
    static const Vector4 positiveInfinity;
    static const Vector4 negativeInfinity;

    float magnitude() const;
    // Skips the square root, so it suits comparing lengths; compare it with a squared limit, such
    // as 25 for a length of 5.
    float sqrMagnitude() const;
    Vector4 normalized() const;
    void Normalize();
    void Set(float newX, float newY, float newZ, float newW);
    // Changes this vector, while the static two-argument overload returns a new one and leaves its
    // inputs alone.
    void Scale(Vector4 factors);

    static float Dot(Vector4 a, Vector4 b);
    static float Distance(Vector4 a, Vector4 b);
    static Vector4 Lerp(Vector4 a, Vector4 b, float t);  // t clamped to [0, 1]
    static Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t);
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta);
    static Vector4 Scale(Vector4 a, Vector4 b);
    static Vector4 Project(Vector4 v, Vector4 onNormal);  // zero for a zero normal
    static Vector4 Min(Vector4 a, Vector4 b);
    static Vector4 Max(Vector4 a, Vector4 b);

    friend constexpr Vector4 operator+(Vector4 a, Vector4 b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }
    friend constexpr Vector4 operator-(Vector4 a, Vector4 b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
    }
    friend constexpr Vector4 operator-(Vector4 v) { return {-v.x, -v.y, -v.z, -v.w}; }
    friend constexpr Vector4 operator*(Vector4 v, float d) {
        return {v.x * d, v.y * d, v.z * d, v.w * d};
    }
    friend constexpr Vector4 operator*(float d, Vector4 v) { return v * d; }
    // Divides without checking d; under IEEE floats a zero d gives infinities, or NaN for
    // components that are zero.
    friend constexpr Vector4 operator/(Vector4 v, float d) {
        return {v.x / d, v.y / d, v.z / d, v.w / d};
    }
    Vector4& operator+=(Vector4 other) { return *this = *this + other; }
    Vector4& operator-=(Vector4 other) { return *this = *this - other; }
    Vector4& operator*=(float d) { return *this = *this * d; }
    Vector4& operator/=(float d) { return *this = *this / d; }
    // Being approximate, it does not chain: x values 0, 0.8e-5 and 1.6e-5 match their neighbours,
    // but the first and last differ.
    friend bool operator==(Vector4 a, Vector4 b);
};

// "(x, y, z, w)" for diagnostics and test output; game texts go through the text formatter.
std::ostream& operator<<(std::ostream& out, Vector4 v);

// Boost.Describe sees just the members listed here, so a new field has to be added to the list.
BOOST_DESCRIBE_STRUCT(Vector4, (), (x, y, z, w))

constexpr Vector2::operator Vector4() const {
    return {x, y, 0.0f, 0.0f};
}
constexpr Vector3::operator Vector4() const {
    return {x, y, z, 0.0f};
}

// The constants are defined outside the class because a constexpr member of the class's own type
// needs the type to be complete.
inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};
// A neutral start for a running Min, as negativeInfinity is for a running Max.
inline constexpr Vector4 Vector4::positiveInfinity{Mathf::Infinity, Mathf::Infinity,
                                                   Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector4 Vector4::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity};

}  // namespace engine
