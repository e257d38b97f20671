#pragma once
// The raycaster of a camera (on the camera's object) for world objects: the nearest enabled
// collider on an active object of the event mask that the camera's ray through the point hits,
// so that world sprites with colliders take pointer events through the same event system. Its
// hits come after those of screen-space canvases (renderOrderPriority 0) and carry their
// distance from the camera.

#include <cstdint>

#include "engine/physics/Physics.h"
#include "engine/ui/events/BaseRaycaster.h"

namespace engine {

class PhysicsRaycaster : public BaseRaycaster {
public:
    PhysicsRaycaster() = default;

    void Raycast(PointerEventData* eventData,
                 std::vector<RaycastResult>& resultAppendList) override;
    Camera* eventCamera() const override;

    std::int32_t eventMask() const { return eventMask_; }
    void SetEventMask(std::int32_t mask) { eventMask_ = mask; }

private:
    friend class ReflectAccess;
    BOOST_DESCRIBE_CLASS(PhysicsRaycaster, (BaseRaycaster), (), (), ())

public:
    static void DescribeMoreFields(FieldListBuilder<PhysicsRaycaster>& fields);

private:
    std::int32_t eventMask_ = Physics::DefaultRaycastLayers;
};

}  // namespace engine
