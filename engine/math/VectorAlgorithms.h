#pragma once
// The float-vector operations that Vector2, Vector3 and Vector4 share, written once over any
// type with +, -, * float, / float, a default (zero) value and a Dot. Only the vectors' own
// sources include this; everyone else uses the vector classes.

#include "engine/math/Mathf.h"

namespace engine::vector_algorithms {

// Below this magnitude a vector has no usable direction: normalising it gives zero.
inline constexpr float kNormalizeEpsilon = 0.00001f;
// Vectors closer than this (squared, about 1e-10) compare equal.
inline constexpr float kEqualSqrDistance = kNormalizeEpsilon * kNormalizeEpsilon;
// Angle() treats vectors with |a|·|b| below this as having no angle.
inline constexpr float kAngleMagnitudeEpsilon = 1e-15f;

template <typename V>
float SqrMagnitude(const V& v) {
    return V::Dot(v, v);
}

template <typename V>
float Magnitude(const V& v) {
    return Mathf::Sqrt(SqrMagnitude(v));
}

template <typename V>
V Normalized(const V& v) {
    const float magnitude = Magnitude(v);
    if (magnitude > kNormalizeEpsilon) return v / magnitude;
    return V{};
}

template <typename V>
bool ApproximatelyEqual(const V& a, const V& b) {
    return SqrMagnitude(a - b) < kEqualSqrDistance;
}

template <typename V>
V LerpUnclamped(const V& a, const V& b, float t) {
    return a + (b - a) * t;
}

template <typename V>
V MoveTowards(const V& current, const V& target, float maxDistanceDelta) {
    const V toTarget = target - current;
    const float sqrDistance = SqrMagnitude(toTarget);
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + toTarget / Mathf::Sqrt(sqrDistance) * maxDistanceDelta;
}

template <typename V>
V ClampMagnitude(const V& v, float maxLength) {
    if (SqrMagnitude(v) > maxLength * maxLength) return Normalized(v) * maxLength;
    return v;
}

template <typename V>
V Project(const V& v, const V& onNormal) {
    const float sqrMagnitude = SqrMagnitude(onNormal);
    if (sqrMagnitude < Mathf::Epsilon) return V{};
    return onNormal * V::Dot(v, onNormal) / sqrMagnitude;
}

// Unsigned angle in degrees; the cosine is clamped so rounding cannot push acos out of range.
template <typename V>
float Angle(const V& from, const V& to) {
    const float denominator = Mathf::Sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (denominator < kAngleMagnitudeEpsilon) return 0.0f;
    const float cosine = Mathf::Clamp(V::Dot(from, to) / denominator, -1.0f, 1.0f);
    return Mathf::Acos(cosine) * Mathf::Rad2Deg;
}

}  // namespace engine::vector_algorithms
