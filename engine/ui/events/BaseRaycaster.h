#pragma once
// The base of the components that find what lies under a screen point for the event system:
// one per canvas (GraphicRaycaster.h), one per camera for world objects with colliders
// (PhysicsRaycaster.h). Every active and enabled raycaster of the loaded scenes takes part in
// EventSystem::RaycastAll; code may also call one directly.
//
// Raycast appends the hits of this raycaster, its own front-most first. Across raycasters the hits
// are ordered by renderOrderPriority (screen-space overlay canvases above screen-space camera
// canvases above the world), then sortOrderPriority (the canvas's sorting order) — higher first —
// then by depth and distance (EventSystem.h); hits that tie keep the order the raycasters were
// made in.

#include <vector>

#include "engine/reflect/Reflected.h"
#include "engine/scene/LiveList.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/EventData.h"

namespace engine {

class Camera;

class BaseRaycaster : public MonoBehaviour {
public:
    virtual void Raycast(PointerEventData* eventData,
                         std::vector<RaycastResult>& resultAppendList) = 0;
    // The camera the raycaster looks through; null for screen-space overlay canvases.
    virtual Camera* eventCamera() const = 0;
    virtual int renderOrderPriority() const { return 0; }
    virtual int sortOrderPriority() const { return 0; }

    ~BaseRaycaster() override { LiveList<BaseRaycaster>::Remove(this); }

protected:
    BaseRaycaster() { LiveList<BaseRaycaster>::Add(this); }

    BOOST_DESCRIBE_CLASS(BaseRaycaster, (MonoBehaviour), (), (), ())
};

}  // namespace engine
