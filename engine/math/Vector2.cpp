/*
 * Computes lengths, blends, angles and comparisons for two-component float vectors. Work that is
 * the same for every vector size goes to the vector_algorithms templates, which call back into Dot
 * here, so lengths, normalising and equality all rest on that one sum. The remaining methods work
 * component by component.
 */
#include "engine/math/Vector2.h"

#include <ostream>

#include "engine/math/Mathf.h"
#include "engine/math/VectorAlgorithms.h"

namespace engine {

namespace va = vector_algorithms;

float Vector2::magnitude() const {
    return va::Magnitude(*this);
}
float Vector2::sqrMagnitude() const {
    return va::SqrMagnitude(*this);
}
Vector2 Vector2::normalized() const {
    return va::Normalized(*this);
}
void Vector2::Normalize() {
    *this = normalized();
}
void Vector2::Set(float newX, float newY) {
    *this = {newX, newY};
}
void Vector2::Scale(Vector2 factors) {
    *this = *this * factors;
}

float Vector2::Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}
float Vector2::Distance(Vector2 a, Vector2 b) {
    return (a - b).magnitude();
}
Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    return va::LerpUnclamped(a, b, Mathf::Clamp01(t));
}
Vector2 Vector2::LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return va::LerpUnclamped(a, b, t);
}
// A negative maxDistanceDelta moves away from the target, unless current is already there.
Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    return va::MoveTowards(current, target, maxDistanceDelta);
}
Vector2 Vector2::Scale(Vector2 a, Vector2 b) {
    return a * b;
}
Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
    return va::ClampMagnitude(v, maxLength);
}
Vector2 Vector2::Min(Vector2 a, Vector2 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
}
Vector2 Vector2::Max(Vector2 a, Vector2 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
}
Vector2 Vector2::Perpendicular(Vector2 direction) {
    return {-direction.y, direction.x};
}
// Expects a unit normal. Direction (1, -1) on normal (0, 1) has dot -1, so (0, 2) is added and the
// result is (1, 1).
Vector2 Vector2::Reflect(Vector2 direction, Vector2 normal) {
    return -2.0f * Dot(normal, direction) * normal + direction;
}
float Vector2::Angle(Vector2 from, Vector2 to) {
    return va::Angle(from, to);
}
// The sign comes from the z part of the 3D cross product: from (1, 0) to (0, 1) it is 1, giving
// +90, and swapping the arguments gives -90.
float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

bool operator==(Vector2 a, Vector2 b) {
    return va::ApproximatelyEqual(a, b);
}

std::ostream& operator<<(std::ostream& out, Vector2 v) {
    return out << '(' << v.x << ", " << v.y << ')';
}

}  // namespace engine
