#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

Transform* RaycastHit::transform() const {
    return collider ? collider->transform() : nullptr;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::int32_t layerMask) {
    bool found = false;
    RaycastHit nearest;
    // The live colliders of the loaded scenes that are active and enabled; a template's are in
    // no scene.
    for (const Collider* collider : LiveList<Collider>::All()) {
        if (!collider->isActiveAndEnabled() || !collider->gameObject()->scene()) continue;
        if ((layerMask & (1 << collider->gameObject()->layer())) == 0) continue;
        RaycastHit candidate;
        if (!collider->Raycast(ray, candidate, maxDistance)) continue;
        // Of hits at the same distance the first made stays.
        if (!found || candidate.distance < nearest.distance) {
            nearest = candidate;
            found = true;
        }
    }
    if (found) hit = nearest;
    return found;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                      std::int32_t layerMask) {
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask);
}

}  // namespace engine
