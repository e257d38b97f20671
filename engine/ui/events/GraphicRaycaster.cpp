#include "engine/ui/events/GraphicRaycaster.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentKind.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LiveList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasPassCache.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

// The objects other than `self`'s that hold a graphic raycaster, from the live raycasters (a few)
// rather than from the components of every object the walk meets.
std::vector<const GameObject*> OtherRaycasterObjects(const GraphicRaycaster& self) {
    const std::vector<BaseRaycaster*>& raycasters = LiveList<BaseRaycaster>::All();
    std::vector<const GameObject*> objects;
    objects.reserve(raycasters.size());
    for (BaseRaycaster* raycaster : raycasters) {
        const GameObject* object = raycaster->gameObject();
        if (object && object != self.gameObject() &&
            ComponentKind::As<GraphicRaycaster>(*raycaster)) {
            objects.push_back(object);
        }
    }
    return objects;
}

}  // namespace

Canvas* GraphicRaycaster::OwnCanvas() const {
    return gameObject()->GetComponent<Canvas>();
}

Camera* GraphicRaycaster::eventCamera() const {
    const Canvas* canvas = OwnCanvas();
    if (!canvas || canvas->renderMode() == RenderMode::ScreenSpaceOverlay) return nullptr;
    if (canvas->renderMode() == RenderMode::ScreenSpaceCamera) return canvas->worldCamera();
    return canvas->worldCamera() ? canvas->worldCamera() : Camera::main();
}

int GraphicRaycaster::renderOrderPriority() const {
    const Canvas* canvas = OwnCanvas();
    if (!canvas) return 0;
    switch (canvas->renderMode()) {
        case RenderMode::ScreenSpaceOverlay:
            return 2;
        case RenderMode::ScreenSpaceCamera:
            return 1;
        case RenderMode::WorldSpace:
            return 0;
    }
    return 0;
}

int GraphicRaycaster::sortOrderPriority() const {
    const Canvas* canvas = OwnCanvas();
    return canvas ? canvas->sortingOrder() : 0;
}

bool GraphicRaycaster::PassesRaycastFilters(const Graphic& graphic, Vector2 screenPoint,
                                            const Camera* eventCamera) {
    const Canvas* canvas = graphic.canvas();
    const GameObject* root = canvas ? canvas->rootCanvas()->gameObject() : nullptr;
    bool groupsDone = false;
    for (const GameObject* at = graphic.gameObject(); at;) {
        for (const auto& component : at->components()) {
            // Whether a class is a filter is asked once per class; the cast only of those that are.
            const auto* filter = ComponentKind::Is<ICanvasRaycastFilter>(*component)
                                     ? dynamic_cast<const ICanvasRaycastFilter*>(component.get())
                                     : nullptr;
            if (!filter || !component->isActiveAndEnabled()) continue;
            const auto* group = ComponentKind::As<CanvasGroup>(*component);
            if (group && groupsDone) continue;
            if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
            if (group && group->ignoreParentGroups()) groupsDone = true;
        }
        if (at == root) break;
        Transform* parent = at->transform()->parent();
        at = parent ? parent->gameObject() : nullptr;
    }
    return true;
}

void GraphicRaycaster::Raycast(PointerEventData* eventData,
                               std::vector<RaycastResult>& resultAppendList) {
    const Canvas* canvas = OwnCanvas();
    if (!canvas || !eventData) return;
    // The graphics ask the same of the tree above them, as in a draw pass: asked once each (in
    // the event system's cache over all its raycasters, else in one of this raycast's own).
    std::optional<CanvasPassCache> ownReads;
    if (!CanvasPassCache::AnyCurrent()) ownReads.emplace();
    const Vector2 point = eventData->position;
    const Camera* camera = eventCamera();
    std::vector<RaycastResult> hits;
    int depth = 0;
    const std::vector<const GameObject*> nested = OtherRaycasterObjects(*this);
    gameObject()->Walk(
        [&](GameObject* object) {
            // A nested canvas with a raycaster of its own answers for its graphics.
            if (std::find(nested.begin(), nested.end(), object) != nested.end()) return false;
            for (const auto& component : object->components()) {
                const Graphic* graphic = ComponentKind::As<Graphic>(*component);
                if (!graphic || !graphic->enabled()) continue;
                ++depth;
                const RectTransform* rect = graphic->rectTransform();
                if (!graphic->raycastTarget() || !rect) continue;
                if (!RectTransformUtility::RectangleContainsScreenPoint(rect, point, camera)) {
                    continue;
                }
                if (!PassesRaycastFilters(*graphic, point, camera)) continue;
                RaycastResult hit;
                hit.gameObject = object;
                hit.module = this;
                hit.depth = depth;
                hit.sortingOrder = graphic->canvas() ? graphic->canvas()->sortingOrder() : 0;
                hit.screenPosition = point;
                // rect->position(), to the bit (the translation of the same product), from the
                // matrix the rectangle test has just read through the cache.
                hit.worldPosition = CanvasPassCache::LocalToWorld(*rect).GetPosition();
                if (camera && canvas->renderMode() == RenderMode::WorldSpace) {
                    hit.distance =
                        Vector3::Distance(camera->transform()->position(), hit.worldPosition);
                }
                hits.push_back(hit);
            }
            return true;
        },
        false);
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.depth > b.depth;
    });
    for (RaycastResult& hit : hits) {
        hit.index = static_cast<int>(resultAppendList.size());
        resultAppendList.push_back(std::move(hit));
    }
}

}  // namespace engine

CF_REFLECT(engine::GraphicRaycaster);
