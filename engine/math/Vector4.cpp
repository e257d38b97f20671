/*
 * Implements the four-component vector operations, giving w the same weight as x, y and z
 * throughout. Lengths, equality and projection reach Dot through the vector_algorithms templates,
 * so its w term affects them all. The in-place methods assign the result of their value-returning
 * counterparts.
 */
#include "engine/math/Vector4.h"

#include <ostream>

#include "engine/math/VectorAlgorithms.h"

namespace engine {

namespace va = vector_algorithms;

float Vector4::magnitude() const {
    return va::Magnitude(*this);
}
float Vector4::sqrMagnitude() const {
    return va::SqrMagnitude(*this);
}
Vector4 Vector4::normalized() const {
    return va::Normalized(*this);
}
void Vector4::Normalize() {
    *this = normalized();
}
void Vector4::Set(float newX, float newY, float newZ, float newW) {
    *this = {newX, newY, newZ, newW};
}
void Vector4::Scale(Vector4 factors) {
    *this = Scale(*this, factors);
}

float Vector4::Dot(Vector4 a, Vector4 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}
// A difference in w counts as distance, so two points should carry the same w when only their
// positions matter.
float Vector4::Distance(Vector4 a, Vector4 b) {
    return (a - b).magnitude();
}
Vector4 Vector4::Lerp(Vector4 a, Vector4 b, float t) {
    return va::LerpUnclamped(a, b, Mathf::Clamp01(t));
}
Vector4 Vector4::LerpUnclamped(Vector4 a, Vector4 b, float t) {
    return va::LerpUnclamped(a, b, t);
}
Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
    return va::MoveTowards(current, target, maxDistanceDelta);
}
Vector4 Vector4::Scale(Vector4 a, Vector4 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
}
// Dividing by the squared length of onNormal lets it have any length that is not nearly zero.
Vector4 Vector4::Project(Vector4 v, Vector4 onNormal) {
    return va::Project(v, onNormal);
}
// Taken per component, so the result can differ from both inputs: x and y of (1, 5) and (3, 2)
// give 1 and 2.
Vector4 Vector4::Min(Vector4 a, Vector4 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
}
Vector4 Vector4::Max(Vector4 a, Vector4 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
}

// Two vectors that agree in x, y and z but have w of 0 and 1 are not equal.
bool operator==(Vector4 a, Vector4 b) {
    return va::ApproximatelyEqual(a, b);
}

std::ostream& operator<<(std::ostream& out, Vector4 v) {
    return out << '(' << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ')';
}

}  // namespace engine
