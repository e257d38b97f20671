#include "engine/ui/CanvasDrawItems.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/scene/ComponentKind.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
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
                    for (const Canvas* canvas : ComponentKind::All<Canvas>(*object)) {
                        if (canvas->enabled() && canvas->isRootCanvas()) canvases.push_back(canvas);
                    }
                    return true;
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
    return renderer.GetComponentInParent<Canvas>(true) != nullptr;
}

Matrix4x4 CanvasToScreen(const Canvas& rootCanvas) {
    return CanvasPassCache::ScreenMatrixOf(&rootCanvas, [&rootCanvas] {
        const Vector2 screen = CanvasScreen::size();
        const float scale = rootCanvas.scaleFactor();
        // Into the canvas's own space (its centre at the origin), then scaled onto the screen.
        const Matrix4x4 toCanvas = rootCanvas.transform()->worldToLocalMatrix();
        const Matrix4x4 toScreen =
            Matrix4x4::TRS(Vector3(screen.x * 0.5f, screen.y * 0.5f, 0.0f), Quaternion::identity,
                           Vector3(scale, scale, 1.0f));
        return toScreen * toCanvas;
    });
}

}  // namespace engine
