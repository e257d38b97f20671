/*
 * Implements the three-component vector operations. Size-independent work is passed to the
 * vector_algorithms templates, which use Dot from here, while Cross and the component-wise
 * operations are written out. Project, Cross and Angle are in turn the building blocks of
 * ProjectOnPlane and SignedAngle.
 */
#include "engine/math/Vector3.h"

#include <ostream>

#include "engine/math/VectorAlgorithms.h"

namespace engine {

namespace va = vector_algorithms;

float Vector3::magnitude() const {
    return va::Magnitude(*this);
}
float Vector3::sqrMagnitude() const {
    return va::SqrMagnitude(*this);
}
Vector3 Vector3::normalized() const {
    return va::Normalized(*this);
}
void Vector3::Normalize() {
    *this = normalized();
}
void Vector3::Set(float newX, float newY, float newZ) {
    *this = {newX, newY, newZ};
}
void Vector3::Scale(Vector3 factors) {
    *this = Scale(*this, factors);
}

float Vector3::Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// Argument order matters: swapping a and b negates the result. Parallel vectors, or a zero one,
// give zero.
Vector3 Vector3::Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
float Vector3::Distance(Vector3 a, Vector3 b) {
    return (a - b).magnitude();
}
Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    return va::LerpUnclamped(a, b, Mathf::Clamp01(t));
}
Vector3 Vector3::LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return va::LerpUnclamped(a, b, t);
}
Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    return va::MoveTowards(current, target, maxDistanceDelta);
}
Vector3 Vector3::Scale(Vector3 a, Vector3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    return va::Project(v, onNormal);
}
// The normal need not be unit length, since Project divides by its squared length. For v (3, 4, 0)
// and normal (0, 2, 0), Project gives (0, 4, 0) and (3, 0, 0) remains. A zero normal leaves v
// unchanged.
Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
    return v - Project(v, planeNormal);
}
// Unlike Project, this does not divide by the normal's length, so the normal must be a unit
// vector.
Vector3 Vector3::Reflect(Vector3 direction, Vector3 normal) {
    return -2.0f * Dot(normal, direction) * normal + direction;
}
// (3, 4, 0) limited to 2.5 has squared length 25 against 6.25, so it is rescaled to (1.5, 2, 0).
// Shorter vectors come back untouched.
Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    return va::ClampMagnitude(v, maxLength);
}
Vector3 Vector3::Min(Vector3 a, Vector3 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
}
Vector3 Vector3::Max(Vector3 a, Vector3 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
}
float Vector3::Angle(Vector3 from, Vector3 to) {
    return va::Angle(from, to);
}
// Cross(from, to) is perpendicular to both, and its dot with axis tells the side: right to up is
// +90 about forward and -90 about back.
float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

bool operator==(Vector3 a, Vector3 b) {
    return va::ApproximatelyEqual(a, b);
}

std::ostream& operator<<(std::ostream& out, Vector3 v) {
    return out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

}  // namespace engine
