#include "engine/ui/CanvasDrawItems.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/scene/ComponentKind.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPassCache.h"
#include "engine/ui/CanvasScreen.h"
#include "engine/ui/Graphic.h"

namespace engine {

std::vector<const Canvas*> CanvasesInDrawOrder() {
    std::vector<const Canvas*> canvases;
    for (Scene* scene : SceneManager::LoadedScenes()) {
        for (const auto& root : scene->roots()) {
            root->Walk(
                [&](GameObject* object) {
                    bool holdsCanvas = false;
                    for (const auto& component : object->components()) {
                        const auto* canvas = ComponentKind::As<Canvas>(*component);
                        if (!canvas) continue;
                        holdsCanvas = true;
                        if (canvas->enabled() && canvas->isRootCanvas()) canvases.push_back(canvas);
                    }
                    // Any canvas here, enabled or not, is above everything below: no root
                    // canvas can be found there, so its tree is not walked.
                    return !holdsCanvas;
                },
                false);
        }
    }
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder() < b->sortingOrder();
    });
    return canvases;
}

std::vector<UiDrawItem> BuildCanvasDrawItems(const Canvas& rootCanvas) {
    std::vector<UiDrawItem> items;
    rootCanvas.gameObject()->Walk(
        [&](GameObject* object) {
            for (const auto& component : object->components()) {
                if (!component->enabled()) continue;
                if (const auto* graphic = ComponentKind::As<Graphic>(*component)) {
                    graphic->AppendDrawItems(items);
                } else if (const auto* renderer = ComponentKind::As<Renderer>(*component)) {
                    UiDrawItem item;
                    item.kind = UiDrawKind::Effect;
                    item.effect = renderer;
                    items.push_back(std::move(item));
                }
            }
            return true;
        },
        false);
    return items;
}

bool DrawnInsideCanvas(const Renderer& renderer) {
    // As GetComponentInParent<Canvas>(true), with the class of each component asked once: the
    // camera passes ask this of every renderer every frame, up its whole chain of parents.
    for (const Transform* at = renderer.transform(); at; at = at->parent()) {
        if (at->gameObject()->GetComponent<Canvas>()) return true;
    }
    return false;
}

Matrix4x4 CanvasToScreen(const Canvas& rootCanvas) {
    return CanvasPassCache::ScreenMatrixOf(&rootCanvas, [&rootCanvas] {
        const Vector2 screen = CanvasScreen::size();
        const float scale = rootCanvas.scaleFactor();
        // Into the canvas's own space (its centre at the origin), then scaled onto the screen.
        // The rectangle keeps the inverse while its matrix stays the same.
        const Transform* canvasTransform = rootCanvas.transform();
        const RectTransform* rect = RectTransform::Of(canvasTransform);
        const Matrix4x4 toCanvas = rect ? rect->InverseOf(CanvasPassCache::LocalToWorld(*rect))
                                        : canvasTransform->worldToLocalMatrix();
        const Matrix4x4 toScreen =
            Matrix4x4::TRS(Vector3(screen.x * 0.5f, screen.y * 0.5f, 0.0f), Quaternion::identity,
                           Vector3(scale, scale, 1.0f));
        return toScreen * toCanvas;
    });
}

}  // namespace engine
