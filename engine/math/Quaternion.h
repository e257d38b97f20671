#pragma once
// A rotation as a unit quaternion (x, y, z, w), in the engine's left-handed, y-up, z-forward
// world: a positive angle about an axis turns clockwise when seen looking along the axis, so
// AngleAxis(90, up) * forward == right.
//
// Euler angles are degrees applied about z first, then x, then y:
// Euler(x, y, z) == AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward).
//
// == treats q and -q as equal (they are the same rotation): |Dot(a, b)| > 1 - 1e-6.

#include <boost/describe/class.hpp>
#include <iosfwd>

#include "engine/math/Vector3.h"

namespace engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    // Default-constructed is the identity rather than the zero quaternion, so an unset
    // rotation rotates nothing instead of collapsing every point.
    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static const Quaternion identity;

    // Degrees, each in [0, 360); Euler(q.eulerAngles()) is q again. At x = ±90 (gimbal lock)
    // the whole turn about the vertical is reported in y and z is 0.
    Vector3 eulerAngles() const;
    Quaternion normalized() const;  // identity when too short to normalise
    void Normalize();
    void Set(float newX, float newY, float newZ, float newW);
    // Angle in degrees and unit axis; (0, right) for the identity.
    void ToAngleAxis(float& angle, Vector3& axis) const;

    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 angles);
    static Quaternion AngleAxis(float angle, Vector3 axis);  // identity for a zero axis
    // The rotation turning `forward` onto +z and, as far as it can, `upwards` onto +y. A zero
    // forward logs an error and gives identity; an up parallel to forward is ignored.
    static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up);
    // The smallest rotation taking the direction of `from` to the direction of `to`.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    static Quaternion Inverse(Quaternion rotation);  // the conjugate of a unit quaternion
    static float Dot(Quaternion a, Quaternion b);
    static float Angle(Quaternion a, Quaternion b);                // degrees in [0, 180]
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);  // t clamped to [0, 1]
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);  // normalised, t clamped
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
    static Quaternion Normalize(Quaternion q);

    // Applies rhs first, then lhs.
    friend Quaternion operator*(Quaternion lhs, Quaternion rhs);
    friend Vector3 operator*(Quaternion rotation, Vector3 point);
    Quaternion& operator*=(Quaternion rhs) { return *this = *this * rhs; }
    friend bool operator==(Quaternion a, Quaternion b);
};

// "(x, y, z, w)" for diagnostics and test output.
std::ostream& operator<<(std::ostream& out, Quaternion q);

BOOST_DESCRIBE_STRUCT(Quaternion, (), (x, y, z, w))

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace engine
