/*
 * Turns the pointer position into at most one hit by casting a ray from the camera on the same
 * object through the physics world. Raycast only appends to the caller's list, so earlier results
 * stay in place.
 */
#include "engine/ui/events/PhysicsRaycaster.h"

#include "engine/physics/RaycastHit.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace engine {

Camera* PhysicsRaycaster::eventCamera() const {
    return GetComponent<Camera>();
}

void PhysicsRaycaster::Raycast(PointerEventData* eventData,
                               std::vector<RaycastResult>& resultAppendList) {
    const Camera* camera = eventCamera();
    // An object without a camera contributes no hits.
    if (!camera || !eventData) return;
    const Vector2 point = eventData->position;
    RaycastHit hit;
    // The far clip distance bounds the ray, so colliders beyond the camera's view depth are not
    // hit.
    if (!Physics::Raycast(camera->ScreenPointToRay({point.x, point.y, 0.0f}), hit,
                          camera->farClipPlane(), eventMask_)) {
        return;
    }
    RaycastResult result;
    result.gameObject = hit.collider->gameObject();
    result.module = this;
    result.distance = hit.distance;
    result.screenPosition = point;
    result.worldPosition = hit.point;
    // The index is the list's length before the append: with three results already there, this one
    // gets 3.
    result.index = static_cast<int>(resultAppendList.size());
    resultAppendList.push_back(result);
}

void PhysicsRaycaster::DescribeMoreFields(FieldListBuilder<PhysicsRaycaster>& fields) {
    fields.Add<&PhysicsRaycaster::eventMask_>("eventMask");
}

}  // namespace engine

CF_REFLECT(engine::PhysicsRaycaster);
