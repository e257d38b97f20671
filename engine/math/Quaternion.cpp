#include "engine/math/Quaternion.h"

#include <ostream>

#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Rotations whose |dot| exceeds this are treated as the same rotation.
constexpr float kSameRotationDot = 1.0f - 0.000001f;
// Slerp falls back to a normalised lerp when the rotations are this close, where the sine of
// the angle between them is too small to divide by.
constexpr float kSlerpLinearDot = 0.9995f;
// Below this cosine of the pitch the pitch is treated as exactly ±90 degrees. It balances the
// error of reading yaw and roll from nearly-zero components against the error of ignoring roll.
constexpr float kGimbalLockCosine = 0.00025f;

Quaternion Scaled(Quaternion q, float s) {
    return {q.x * s, q.y * s, q.z * s, q.w * s};
}

Quaternion Added(Quaternion a, Quaternion b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}

Quaternion Negated(Quaternion q) {
    return Scaled(q, -1.0f);
}

float WrapDegrees(float degrees) {
    float wrapped = degrees - Mathf::Floor(degrees / 360.0f) * 360.0f;
    // A tiny negative angle wraps to 360 after rounding; that is the same angle as 0.
    if (wrapped >= 360.0f) wrapped = 0.0f;
    return wrapped;
}

// The rotation whose matrix has the given orthonormal columns (images of x, y, z).
Quaternion FromRotationColumns(Vector3 right, Vector3 up, Vector3 forward) {
    const float m00 = right.x, m01 = up.x, m02 = forward.x;
    const float m10 = right.y, m11 = up.y, m12 = forward.y;
    const float m20 = right.z, m21 = up.z, m22 = forward.z;
    // Divide by the largest of the four candidate terms so the result stays accurate.
    const float trace = m00 + m11 + m22;
    if (trace > 0.0f) {
        const float s = Mathf::Sqrt(trace + 1.0f) * 2.0f;
        return {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    }
    if (m00 > m11 && m00 > m22) {
        const float s = Mathf::Sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        return {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    }
    if (m11 > m22) {
        const float s = Mathf::Sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        return {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    }
    const float s = Mathf::Sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    return {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
}

}  // namespace

Vector3 Quaternion::eulerAngles() const {
    // With R = Ry·Rx·Rz, the rotated forward axis is (sin y·cos x, -sin x, cos y·cos x), and
    // the rotated right and up axes carry cos x·sin z and cos x·cos z in their y components.
    const Vector3 forwardAxis = *this * Vector3::forward;
    const Vector3 rightAxis = *this * Vector3::right;
    const float cosX = Mathf::Sqrt(forwardAxis.x * forwardAxis.x + forwardAxis.z * forwardAxis.z);
    const float pitch = Mathf::Atan2(-forwardAxis.y, cosX);
    float yaw = 0.0f;
    float roll = 0.0f;
    if (cosX > kGimbalLockCosine) {
        yaw = Mathf::Atan2(forwardAxis.x, forwardAxis.z);
        roll = Mathf::Atan2(rightAxis.y, (*this * Vector3::up).y);
    } else {
        // Yaw and roll turn about the same axis here; put all of it into yaw.
        yaw = Mathf::Atan2(-rightAxis.z, rightAxis.x);
    }
    return {WrapDegrees(pitch * Mathf::Rad2Deg), WrapDegrees(yaw * Mathf::Rad2Deg),
            WrapDegrees(roll * Mathf::Rad2Deg)};
}

Quaternion Quaternion::normalized() const {
    return Normalize(*this);
}
void Quaternion::Normalize() {
    *this = Normalize(*this);
}
void Quaternion::Set(float newX, float newY, float newZ, float newW) {
    *this = {newX, newY, newZ, newW};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    const Quaternion unit = normalized();
    const float cosHalf = Mathf::Clamp(unit.w, -1.0f, 1.0f);
    angle = 2.0f * Mathf::Acos(cosHalf) * Mathf::Rad2Deg;
    const float sinHalf = Mathf::Sqrt(1.0f - cosHalf * cosHalf);
    axis = sinHalf < 0.000001f ? Vector3::right
                               : Vector3(unit.x / sinHalf, unit.y / sinHalf, unit.z / sinHalf);
}

Quaternion Quaternion::Euler(float x, float y, float z) {
    return AngleAxis(y, Vector3::up) * AngleAxis(x, Vector3::right) *
           AngleAxis(z, Vector3::forward);
}

Quaternion Quaternion::Euler(Vector3 angles) {
    return Euler(angles.x, angles.y, angles.z);
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    const Vector3 unitAxis = axis.normalized();
    if (unitAxis == Vector3::zero) return identity;
    const float half = angle * Mathf::Deg2Rad * 0.5f;
    const float s = Mathf::Sin(half);
    return {unitAxis.x * s, unitAxis.y * s, unitAxis.z * s, Mathf::Cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    const Vector3 f = forward.normalized();
    if (f == Vector3::zero) {
        Debug::LogError("Quaternion::LookRotation: the viewing vector is zero");
        return identity;
    }
    const Vector3 r = Vector3::Cross(upwards, f).normalized();
    if (r == Vector3::zero) return FromToRotation(Vector3::forward, f);
    return FromRotationColumns(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const float lengths = Mathf::Sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (lengths < 1e-15f) return identity;
    const float dot = Vector3::Dot(from, to);
    if (dot / lengths < -kSameRotationDot) {
        // Opposite directions: any axis perpendicular to `from` gives a half turn.
        Vector3 axis = Vector3::Cross(from, Vector3::right);
        if (axis.sqrMagnitude() < 1e-6f * from.sqrMagnitude()) {
            axis = Vector3::Cross(from, Vector3::up);
        }
        return AngleAxis(180.0f, axis);
    }
    // Half-way quaternion: (from × to, |from||to| + from·to) normalised has half the angle.
    const Vector3 axis = Vector3::Cross(from, to);
    return Normalize({axis.x, axis.y, axis.z, lengths + dot});
}

Quaternion Quaternion::Inverse(Quaternion rotation) {
    return {-rotation.x, -rotation.y, -rotation.z, rotation.w};
}

float Quaternion::Dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    const float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    if (dot > kSameRotationDot) return 0.0f;
    return Mathf::Acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float dot = Dot(a, b);
    // Go the short way round: -b is the same rotation as b.
    if (dot < 0.0f) {
        b = Negated(b);
        dot = -dot;
    }
    if (dot > kSlerpLinearDot) return LerpUnclamped(a, b, t);
    const float theta = Mathf::Acos(dot);
    const float sinTheta = Mathf::Sin(theta);
    const float weightA = Mathf::Sin((1.0f - t) * theta) / sinTheta;
    const float weightB = Mathf::Sin(t * theta) / sinTheta;
    return Normalize(Added(Scaled(a, weightA), Scaled(b, weightB)));
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    if (Dot(a, b) < 0.0f) b = Negated(b);
    return Normalize(Added(Scaled(a, 1.0f - t), Scaled(b, t)));
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Normalize(Quaternion q) {
    const float magnitude = Mathf::Sqrt(Dot(q, q));
    if (magnitude < Mathf::Epsilon) return identity;
    return Scaled(q, 1.0f / magnitude);
}

Quaternion operator*(Quaternion lhs, Quaternion rhs) {
    return {lhs.w * rhs.x + lhs.x * rhs.w + lhs.y * rhs.z - lhs.z * rhs.y,
            lhs.w * rhs.y + lhs.y * rhs.w + lhs.z * rhs.x - lhs.x * rhs.z,
            lhs.w * rhs.z + lhs.z * rhs.w + lhs.x * rhs.y - lhs.y * rhs.x,
            lhs.w * rhs.w - lhs.x * rhs.x - lhs.y * rhs.y - lhs.z * rhs.z};
}

// The rotation matrix of a unit quaternion applied to the point.
Vector3 operator*(Quaternion q, Vector3 p) {
    const float xx = q.x * q.x * 2.0f, yy = q.y * q.y * 2.0f, zz = q.z * q.z * 2.0f;
    const float xy = q.x * q.y * 2.0f, xz = q.x * q.z * 2.0f, yz = q.y * q.z * 2.0f;
    const float wx = q.w * q.x * 2.0f, wy = q.w * q.y * 2.0f, wz = q.w * q.z * 2.0f;
    return {(1.0f - (yy + zz)) * p.x + (xy - wz) * p.y + (xz + wy) * p.z,
            (xy + wz) * p.x + (1.0f - (xx + zz)) * p.y + (yz - wx) * p.z,
            (xz - wy) * p.x + (yz + wx) * p.y + (1.0f - (xx + yy)) * p.z};
}

bool operator==(Quaternion a, Quaternion b) {
    return Mathf::Abs(Quaternion::Dot(a, b)) > kSameRotationDot;
}

std::ostream& operator<<(std::ostream& out, Quaternion q) {
    return out << '(' << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ')';
}

}  // namespace engine
