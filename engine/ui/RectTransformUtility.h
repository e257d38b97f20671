#pragma once
// Screen points and UI rectangles. A screen point is in pixels from the bottom-left corner (as
// Input and the cameras give them). Under a screen-space canvas the point is mapped through the
// canvas's fit to the screen (CanvasToScreen); under a world-space canvas it is cast as a ray from
// `camera` (Camera::main when null) onto the rectangle's plane. A rectangle outside every canvas
// has no place on the screen: false.

#include "engine/math/Vector2.h"

namespace engine {

class Camera;
class RectTransform;

struct RectTransformUtility {
    // The point in the rectangle's own space (its pivot at the origin); false when the point
    // cannot be placed (no canvas, no camera, a ray parallel to the rectangle).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                             const Camera* camera = nullptr);
};

}  // namespace engine
