#pragma once
// What a physics ray hit: where, the surface normal there, how far along the ray, and which
// collider (empty once that collider is gone).

#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Ref.h"

namespace engine {

class Transform;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Ref<Collider> collider;

    Transform* transform() const;
};

}  // namespace engine
