/*
 * Works out which picture pixels a graphic may cover, and whether a raycast point lies inside a
 * clipper. ClipInPicture climbs from the graphic's object towards its root canvas, takes the
 * clippers of each object from ClippingOn, projects their corners with PictureBounds and narrows
 * the result with Intersection. When CanvasPassCache has an entry for the projection and viewport,
 * bounds and results go through it; otherwise they are computed on the spot.
 */
#include "engine/ui/masks/Clipper.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/math/Vector4.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPassCache.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

// Corners closer than this to the camera plane (in clip w) cannot be placed in the picture.
constexpr float kMinimumW = 1e-5f;

}  // namespace

std::vector<const Clipper*> Clipper::ClippingOn(const GameObject* object) {
    return CanvasPassCache::ClippersOn(object, [object] {
        std::vector<const Clipper*> clipping;
        for (const Clipper* clipper : object->GetComponents<Clipper>()) {
            // The RectTransform is checked here because ClipInPicture uses it without a null test.
            if (clipper->isActiveAndEnabled() && clipper->Clips() && clipper->rectTransform()) {
                clipping.push_back(clipper);
            }
        }
        return clipping;
    });
}

Rect Clipper::PictureBounds(const std::vector<Vector3>& points, const Matrix4x4& viewProjection,
                            const Rect& viewport) {
    float xMin = std::numeric_limits<float>::max(), yMin = xMin;
    float xMax = std::numeric_limits<float>::lowest(), yMax = xMax;
    for (const Vector3& point : points) {
        const Vector4 clip = viewProjection * Vector4(point.x, point.y, point.z, 1.0f);
        // Dividing by a w near zero or below it would throw the corner far off or mirror it, so
        // one such point settles the answer for all.
        if (clip.w < kMinimumW) return viewport;
        // The quotient runs from -1 to 1 across the viewport: with x 0 and width 800, -0.5 gives
        // (-0.5 + 1) * 0.5 * 800 = 200.
        const float x = viewport.x + (clip.x / clip.w + 1.0f) * 0.5f * viewport.width;
        const float y = viewport.y + (clip.y / clip.w + 1.0f) * 0.5f * viewport.height;
        xMin = std::min(xMin, x);
        xMax = std::max(xMax, x);
        yMin = std::min(yMin, y);
        yMax = std::max(yMax, y);
    }
    return points.empty() ? Rect() : Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

Rect Clipper::Intersection(const Rect& a, const Rect& b) {
    const float xMin = std::max(a.xMin(), b.xMin());
    const float yMin = std::max(a.yMin(), b.yMin());
    // The outer max keeps the far edge from passing the near one: spans 0 to 10 and 20 to 30 give
    // xMin 20 and xMax max(20, 10) = 20, a zero width.
    const float xMax = std::max(xMin, std::min(a.xMax(), b.xMax()));
    const float yMax = std::max(yMin, std::min(a.yMax(), b.yMax()));
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

RectTransform* Clipper::rectTransform() const {
    return RectTransform::Of(transform());
}

bool Clipper::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    if (!Clips()) return true;
    const RectTransform* rect = rectTransform();
    return !rect ||
           RectTransformUtility::RectangleContainsScreenPoint(rect, screenPoint, eventCamera);
}

std::optional<Rect> Clipper::ClipInPicture(const Graphic& graphic, const Matrix4x4& viewProjection,
                                           const Rect& viewport) {
    const GameObject* object = graphic.gameObject();
    CanvasPassCache* pass = CanvasPassCache::ForPass(viewProjection, viewport);
    const auto clipOf = [&] {
        const Canvas* canvas = graphic.canvas();
        const GameObject* root = canvas ? canvas->rootCanvas()->gameObject() : nullptr;
        std::optional<Rect> clip;
        for (const GameObject* at = object; at;) {
            for (const Clipper* clipper : ClippingOn(at)) {
                const auto boundsOf = [&] {
                    std::array<Vector3, 4> corners;
                    clipper->rectTransform()->GetWorldCorners(corners);
                    return PictureBounds({corners.begin(), corners.end()}, viewProjection,
                                         viewport);
                };
                const Rect bounds = pass ? pass->ClipperBounds(clipper, boundsOf) : boundsOf();
                clip = clip ? Intersection(*clip, bounds) : bounds;
            }
            // Tested after the clippers were read, so those on the root canvas's own object still
            // count. Without a canvas, root is null and the climb ends at the top of the
            // hierarchy.
            if (at == root) break;
            Transform* parent = at->transform()->parent();
            at = parent ? parent->gameObject() : nullptr;
        }
        return clip;
    };
    return pass ? pass->ClipAt(object, clipOf) : clipOf();
}

}  // namespace engine
