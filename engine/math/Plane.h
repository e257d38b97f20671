#pragma once
// An infinite plane: the points p with Dot(normal, p) + distance == 0. The normal is kept
// normalized; the side it points to is the positive side.

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Plane {
    Vector3 normal = Vector3::up;
    float distance = 0.0f;

    constexpr Plane() = default;
    // Through `inPoint`, facing `inNormal`.
    Plane(Vector3 inNormal, Vector3 inPoint);
    Plane(Vector3 inNormal, float d);

    // Signed: positive on the side the normal points to.
    float GetDistanceToPoint(Vector3 point) const;
    bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0.0f; }

    // `enter` is the signed distance along the ray to the plane: 0 for a ray parallel to it,
    // negative when the plane lies behind the ray's origin. True only for a hit in front.
    bool Raycast(const Ray& ray, float& enter) const;
};

}  // namespace engine
