/*
 * Maps a screen pixel into a rectangle's own space and tests whether it falls inside. The root
 * canvas's render mode picks the route: outside world space one inverse matrix takes the pixel
 * back, while in world space a camera ray is met with the rectangle's plane. The containment test
 * builds on that mapping, so a point that can't be placed counts as outside.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/math/Plane.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawItems.h"
#include "engine/ui/CanvasPassCache.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect,
                                                              Vector2 screenPoint,
                                                              const Camera* camera,
                                                              Vector2& localPoint) {
    if (!rect) return false;
    const Canvas* canvas = CanvasPassCache::CanvasOver(*rect->gameObject());
    if (!canvas) return false;
    const Canvas& root = *canvas->rootCanvas();
    const Matrix4x4 toWorld = CanvasPassCache::LocalToWorld(*rect);
    if (root.renderMode() != RenderMode::WorldSpace) {
        const Matrix4x4 toLocal = rect->ScreenToLocal(CanvasToScreen(root), toWorld);
        const Vector3 local = toLocal.MultiplyPoint3x4({screenPoint.x, screenPoint.y, 0.0f});
        localPoint = {local.x, local.y};
        return true;
    }
    // A camera given by the caller wins, then the root canvas's own, then the main one.
    if (!camera) camera = root.worldCamera() ? root.worldCamera() : Camera::main();
    if (!camera) return false;
    const Vector3 origin = toWorld.MultiplyPoint3x4(Vector3::zero);
    // The cross product of the two mapped axes stays perpendicular to the rectangle even under
    // uneven scale.
    const Vector3 normal = Vector3::Cross(toWorld.MultiplyPoint3x4({1.0f, 0.0f, 0.0f}) - origin,
                                          toWorld.MultiplyPoint3x4({0.0f, 1.0f, 0.0f}) - origin);
    const Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f});
    float enter = 0.0f;
    if (!Plane(normal, origin).Raycast(ray, enter)) return false;
    // Inverted only after a hit, so a miss doesn't pay for it.
    const Vector3 local = toWorld.inverse().MultiplyPoint3x4(ray.GetPoint(enter));
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect,
                                                        Vector2 screenPoint, const Camera* camera) {
    Vector2 local;
    // The mapping has to run first, since local is filled only when it succeeds.
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) &&
           rect->rect().Contains(local);
}

}  // namespace engine
