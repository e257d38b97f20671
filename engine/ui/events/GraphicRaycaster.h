#pragma once
// The raycaster of a canvas (on the canvas's object): every graphic drawn by the canvas (nested
// canvases included) that is a raycast target, on an active object, enabled, whose rectangle
// contains the point, and that every raycast filter from it up to the root canvas lets through
// (masks, canvas groups' blocksRaycasts, the game's own filters: RaycastFilter.h). Hits come
// front-most first: the last drawn first.
//
// Raycast is virtual so that a raycaster of the game can run this test and then filter the
// results it appended.

#include "engine/ui/events/BaseRaycaster.h"

namespace engine {

class Canvas;
class Graphic;

class GraphicRaycaster : public BaseRaycaster {
public:
    GraphicRaycaster() = default;

    void Raycast(PointerEventData* eventData,
                 std::vector<RaycastResult>& resultAppendList) override;
    Camera* eventCamera() const override;
    int renderOrderPriority() const override;
    int sortOrderPriority() const override;

    // True when every raycast filter from the graphic up to its root canvas lets the point through.
    static bool PassesRaycastFilters(const Graphic& graphic, Vector2 screenPoint,
                                     const Camera* eventCamera);

private:
    Canvas* OwnCanvas() const;

    BOOST_DESCRIBE_CLASS(GraphicRaycaster, (BaseRaycaster), (), (), ())
};

}  // namespace engine
