#pragma once
// Queries against the colliders of the loaded scenes. The engine simulates no bodies: colliders
// are shapes that rays can hit.

#include <cstdint>

#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

struct Physics {
    // Every layer but 2 ("Ignore Raycast").
    static constexpr std::int32_t DefaultRaycastLayers = ~(1 << 2);

    // The nearest hit of an enabled collider on an active object whose layer is in the mask,
    // no farther than maxDistance; false (and `hit` left alone) when there is none.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        std::int32_t layerMask = DefaultRaycastLayers);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
                        float maxDistance = Mathf::Infinity,
                        std::int32_t layerMask = DefaultRaycastLayers);
};

}  // namespace engine
