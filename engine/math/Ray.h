#pragma once
// A half-line from an origin along a direction. The direction is kept normalized (a zero
// direction stays zero), so GetPoint(d) lies d world units from the origin.

#include <iosfwd>

#include "engine/math/Vector3.h"

namespace engine {

struct Ray {
    constexpr Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : origin_(origin), direction_(direction.normalized()) {}

    Vector3 origin() const { return origin_; }
    Vector3 direction() const { return direction_; }
    void SetOrigin(Vector3 origin) { origin_ = origin; }
    void SetDirection(Vector3 direction) { direction_ = direction.normalized(); }

    Vector3 GetPoint(float distance) const { return origin_ + direction_ * distance; }

private:
    Vector3 origin_;
    Vector3 direction_ = Vector3::forward;
};

// "Origin: (…), Dir: (…)" for diagnostics and test output.
std::ostream& operator<<(std::ostream& out, const Ray& ray);

}  // namespace engine
