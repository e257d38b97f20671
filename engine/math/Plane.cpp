/*
 * Measures signed distances to a plane and intersects rays with it, relying on the unit normal
 * both constructors set up.
 */
#include "engine/math/Plane.h"

#include "engine/math/Mathf.h"

namespace engine {

// distance uses the normalized member, which is declared first and therefore initialized first.
Plane::Plane(Vector3 inNormal, Vector3 inPoint)
    : normal(inNormal.normalized()), distance(-Vector3::Dot(normal, inPoint)) {}

Plane::Plane(Vector3 inNormal, float d) : normal(inNormal.normalized()), distance(d) {}

float Plane::GetDistanceToPoint(Vector3 point) const {
    return Vector3::Dot(normal, point) + distance;
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float along = Vector3::Dot(ray.direction(), normal);
    // For a ray from y = 5 straight down to the ground plane, toPlane and along are -5 and -1, so
    // enter is 5.
    const float toPlane = -Vector3::Dot(ray.origin(), normal) - distance;
    if (Mathf::Approximately(along, 0.0f)) {
        enter = 0.0f;
        return false;
    }
    enter = toPlane / along;
    return enter > 0.0f;
}

}  // namespace engine
