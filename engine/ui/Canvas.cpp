/*
 * Answers what a canvas's settings amount to within its tree. The queries climb from canvas to
 * canvas through ParentCanvas until none is above, and the root's own fields decide the mode, the
 * scale and, unless overridden, the order. The scale factor and the camera placement are asked for
 * through CanvasPassCache, with the computation handed over as a lambda.
 */
#include "engine/ui/Canvas.h"

#include "engine/math/Mathf.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasPassCache.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasScreen.h"

namespace engine {

namespace {

// The search starts at the parent's object, not the canvas's own, so that a canvas is not taken
// for its own parent; rootCanvas needs this to end.
const Canvas* ParentCanvas(const Canvas& canvas) {
    Transform* parent = canvas.transform()->parent();
    return parent ? CanvasPassCache::CanvasOver(*parent->gameObject()) : nullptr;
}

}  // namespace

bool Canvas::isRootCanvas() const {
    return ParentCanvas(*this) == nullptr;
}

const Canvas* Canvas::rootCanvas() const {
    const Canvas* at = this;
    while (const Canvas* above = ParentCanvas(*at)) at = above;
    return at;
}

// A nested canvas's own renderMode_ has no effect on the answer.
RenderMode Canvas::renderMode() const {
    const Canvas* root = rootCanvas();
    return root == this ? renderMode_ : root->renderMode_;
}

int Canvas::sortingOrder() const {
    // Under a root of order 3, a nested canvas set to 7 reports 3, or 7 once it overrides.
    if (overrideSorting_) return sortingOrder_;
    const Canvas* root = rootCanvas();
    return root == this ? sortingOrder_ : root->sortingOrder_;
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    // Asked for by root, so nested canvases share the root's factor.
    return CanvasPassCache::ScaleFactorOf(root, [root] {
        const auto* scaler = root->gameObject()->GetComponent<CanvasScaler>();
        return scaler ? scaler->ScaleFactorFor(CanvasScreen::size()) : 1.0f;
    });
}

Vector2 Canvas::screenSizeInUnits() const {
    // A 1920 by 1080 screen at factor 2 is 960 by 540 units.
    return CanvasScreen::size() / scaleFactor();
}

bool Canvas::drivesRect() const {
    return isRootCanvas() && renderMode_ != RenderMode::WorldSpace;
}

std::optional<Canvas::CameraPlacement> Canvas::cameraPlacement() const {
    return CanvasPassCache::PlacementOf(this, [this] { return ComputePlacement(); });
}

std::optional<Canvas::CameraPlacement> Canvas::ComputePlacement() const {
    const Camera* camera = worldCamera_.get();
    // The field can be read directly because a nested canvas is turned away by the same test.
    if (!camera || renderMode_ != RenderMode::ScreenSpaceCamera || !isRootCanvas()) {
        return std::nullopt;
    }
    const Transform* eye = camera->transform();
    // A camera inside the canvas's own tree would be placed by what it places.
    if (eye->IsChildOf(transform())) return std::nullopt;
    // The height of the camera's view at the plane, in world units. The orthographic size is half
    // that height. In perspective, a distance of 100 and a field of view of 60 degrees give 2 ×
    // 100 × tan 30°, about 115.5.
    const float viewHeight =
        camera->orthographic()
            ? 2.0f * camera->orthographicSize()
            : 2.0f * planeDistance_ * Mathf::Tan(camera->fieldOfView() * 0.5f * Mathf::Deg2Rad);
    const float unitsHigh = screenSizeInUnits().y;
    // A view 10 units high over 1000 canvas units gives scale 0.01; a screen without height gets 1
    // instead of a division by zero.
    return CameraPlacement{eye->position() + eye->forward() * planeDistance_, eye->rotation(),
                           unitsHigh > 0.0f ? viewHeight / unitsHigh : 1.0f};
}

// placementSlot_ is left out, as it holds only a pass's computed result and no setting.
void Canvas::DescribeMoreFields(FieldListBuilder<Canvas>& fields) {
    fields.Add<&Canvas::renderMode_>("renderMode");
    fields.Add<&Canvas::worldCamera_>("worldCamera");
    fields.Add<&Canvas::planeDistance_>("planeDistance");
    fields.Add<&Canvas::sortingOrder_>("sortingOrder");
    fields.Add<&Canvas::overrideSorting_>("overrideSorting");
}

}  // namespace engine

CF_REFLECT(engine::Canvas);
