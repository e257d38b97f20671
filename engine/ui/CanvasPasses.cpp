#include "engine/ui/CanvasPasses.h"

#include <optional>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawItems.h"
#include "engine/ui/CanvasPassCache.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/masks/Clipper.h"
#include "engine/ui/masks/Mask.h"

namespace engine {
namespace {

// Canvas items are drawn in list order, never by depth; any z of theirs may stay as it is.
constexpr float kCanvasDepthRange = 100000.0f;

DrawItem ToDrawItem(UiDrawItem&& source) {
    DrawItem item;
    item.source = source.source;
    if (source.kind == UiDrawKind::TextRun) {
        item.kind = DrawKind::Text;
        item.text = {std::move(source.text), source.style, source.origin, source.localToWorld};
        return item;
    }
    item.kind = DrawKind::Canvas;
    item.texture = source.texture;
    item.vertices = std::move(source.vertices);
    item.indices = std::move(source.indices);
    return item;
}

// Where a canvas is drawn: over the screen, or through a camera; false when it cannot be.
bool PlacePass(const Canvas& canvas, DrawPass& pass) {
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    pass.viewport = {0.0f, 0.0f, width, height};
    const bool inCameraView = canvas.cameraPlacement().has_value();
    if (canvas.renderMode() != RenderMode::WorldSpace && !inCameraView) {
        pass.viewProjection =
            Matrix4x4::Ortho(0.0f, width, 0.0f, height, -kCanvasDepthRange, kCanvasDepthRange) *
            CanvasToScreen(canvas);
        return true;
    }
    const Camera* camera = canvas.worldCamera();
    if (!camera) camera = Camera::main();
    if (!camera) return false;
    pass.camera = camera;
    pass.viewProjection = camera->projectionMatrix() * camera->worldToCameraMatrix();
    pass.viewport = {0.0f, 0.0f, static_cast<float>(camera->pixelWidth()),
                     static_cast<float>(camera->pixelHeight())};
    return true;
}

// How the effects of a canvas see it: through the pass's camera, else straight at the canvas
// from in front of it, as the screen shows a screen-space canvas.
CameraView ViewOf(const Canvas& canvas, const DrawPass& pass) {
    if (pass.camera) return CameraView::Of(*pass.camera);
    const Transform* placement = canvas.transform();
    return {placement->position() - placement->forward() * kCanvasDepthRange, placement->forward(),
            placement->right(), placement->up(), true};
}

// Sets the masks' clip on an item; false when the item shows nothing (a hidden mask graphic, or
// clipped away entirely).
bool ClipToMasks(const DrawPass& pass, DrawItem& item) {
    const auto* graphic = static_cast<const Graphic*>(item.source);
    if (!graphic) return true;
    if (Mask::HidesGraphic(*graphic)) return false;
    const std::optional<Rect> clip =
        Clipper::ClipInPicture(*graphic, pass.viewProjection, pass.viewport);
    if (!clip) return true;
    item.clipped = true;
    item.clipRect = *clip;
    Rect shown = *clip;
    if (item.kind == DrawKind::Canvas) {
        // Reused from item to item: the corners of one item are needed only here.
        static std::vector<Vector3> corners;
        corners.clear();
        for (const DrawVertex& vertex : item.vertices) corners.push_back(vertex.position);
        shown = Clipper::Intersection(
            shown, Clipper::PictureBounds(corners, pass.viewProjection, pass.viewport));
    }
    return shown.width > 0.0f && shown.height > 0.0f;
}

}  // namespace

void AppendCanvasPasses(DrawList& list) {
    for (const Canvas* canvas : CanvasesInDrawOrder()) {
        DrawPass pass;
        if (!PlacePass(*canvas, pass)) continue;
        const CanvasPassCache cache(pass.viewProjection, pass.viewport);
        const CameraView view = ViewOf(*canvas, pass);
        std::vector<UiDrawItem> sources = BuildCanvasDrawItems(*canvas);
        pass.items.reserve(sources.size());
        for (UiDrawItem& source : sources) {
            const std::size_t first = pass.items.size();
            if (source.kind == UiDrawKind::Effect) {
                // Effects are not clipped by masks: their items are not graphics.
                source.effect->AppendDrawItems(view, pass.items);
            } else {
                DrawItem item = ToDrawItem(std::move(source));
                if (ClipToMasks(pass, item)) pass.items.push_back(std::move(item));
            }
            for (std::size_t i = first; i < pass.items.size(); ++i) {
                pass.items[i].sortingOrder = canvas->sortingOrder();
            }
        }
        list.passes.push_back(std::move(pass));
    }
}

}  // namespace engine
