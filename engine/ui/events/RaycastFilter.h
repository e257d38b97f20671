#pragma once
// A component on a graphic's object or above it that says whether a raycast at a screen point
// may hit the graphic. Masks (clipped-away points), canvas groups (blocksRaycasts) and any
// component of the game (a blocking overlay that lets touches through one rectangle) implement
// it; the graphic raycaster asks every active and enabled one from the graphic up to its root
// canvas, and one "no" rejects the hit.

namespace engine {

class Camera;
struct Vector2;

class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    // `eventCamera` is null for screen-space canvases.
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const = 0;
};

}  // namespace engine
