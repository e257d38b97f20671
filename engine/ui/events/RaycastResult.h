#pragma once
// One object hit by a raycaster at a screen point, with what orders it among the hits of every
// raycaster (EventSystem::RaycastAll): front-most first.

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"

namespace engine {

class BaseRaycaster;
class GameObject;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<BaseRaycaster> module;
    // World units from the camera (0 for screen-space canvases).
    float distance = 0.0f;
    // Draw position within its canvas: later-drawn graphics have higher depths.
    int depth = 0;
    int sortingOrder = 0;
    // Position among the hits of its own raycaster.
    int index = 0;
    Vector2 screenPosition;
    Vector3 worldPosition;

    bool isValid() const;
    void Clear() { *this = RaycastResult{}; }
};

}  // namespace engine
