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
    for (Scene* scene : SceneManager::LoadedScenes()) {
        for (const auto& root : scene->roots()) {
            for (const Collider* collider : root->GetComponentsInChildren<Collider>()) {
                if (!collider->enabled()) continue;
                if ((layerMask & (1 << collider->gameObject()->layer())) == 0) continue;
                RaycastHit candidate;
                if (!collider->Raycast(ray, candidate, maxDistance)) continue;
                // Of hits at the same distance the first in walk order stays.
                if (!found || candidate.distance < nearest.distance) {
                    nearest = candidate;
                    found = true;
                }
            }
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
