/*
 * Drives UI pointers from the frame's input. DispatchInput picks the current event system, and
 * Process handles either touches or the mouse. Each pointer has a lasting record in pointers_,
 * which UpdatePointer refreshes with a new position and the front-most raycast hit.
 * PointerGestures then turns that record into enter, press, drag and release events, in that
 * order. The record must be updated before any gesture runs, since the gestures are given their
 * target from its current raycast.
 */
#include "engine/ui/events/EventSystem.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/input/Input.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasPassCache.h"
#include "engine/ui/events/BaseRaycaster.h"
#include "engine/ui/events/EventInterfaces.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "engine/ui/events/PointerGestures.h"

namespace engine {
namespace {

// Whether a live object takes part: active and enabled, in a scene (not in a loaded template).
template <typename T>
Scene* TakingPart(const T& object) {
    // Null means the object does not take part, so callers can test the result as a flag or
    // compare it with a scene.
    return object.isActiveAndEnabled() ? object.gameObject()->scene() : nullptr;
}

GameObject* Target(const PointerEventData& data) {
    return data.pointerCurrentRaycast.gameObject.get();
}

struct Priorities {
    int render = 0;
    int sort = 0;
};

Priorities PrioritiesOf(const BaseRaycaster& module) {
    return {module.renderOrderPriority(), module.sortOrderPriority()};
}

// RaycastComparer's order, with each raycaster's priorities from `priorities(module)`.
template <typename PrioritiesOfModule>
bool Precedes(const RaycastResult& a, const RaycastResult& b, PrioritiesOfModule&& priorities) {
    const BaseRaycaster* moduleA = a.module.get();
    const BaseRaycaster* moduleB = b.module.get();
    // Priorities are compared only between two different known raycasters. For example, render
    // priorities 2 and 1 decide at once, whatever the sort order, depth or distance of the hits.
    if (moduleA && moduleB && moduleA != moduleB) {
        const Priorities first = priorities(*moduleA);
        const Priorities second = priorities(*moduleB);
        if (first.render != second.render) return first.render > second.render;
        if (first.sort != second.sort) return first.sort > second.sort;
    }
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    // Depth counts only between hits of the same raycaster; for hits of different ones the
    // comparison moves on to distance, nearer first.
    if (moduleA == moduleB && a.depth != b.depth) return a.depth > b.depth;
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.index < b.index;
}

// Sorts a cast's hits by RaycastComparer's order, reading each raycaster's priorities once (a
// canvas's are a walk to its root canvas) instead of at every comparison. Hits of one raycaster
// lie together, as each appends its own.
void SortHits(std::vector<RaycastResult>& hits) {
    std::vector<std::pair<const BaseRaycaster*, Priorities>> read;
    for (const RaycastResult& hit : hits) {
        const BaseRaycaster* module = hit.module.get();
        // Checking the last entry is enough to avoid repeats because one raycaster's hits are
        // adjacent.
        if (module && (read.empty() || read.back().first != module)) {
            read.emplace_back(module, PrioritiesOf(*module));
        }
    }
    const auto priorities = [&read](const BaseRaycaster& module) {
        for (const auto& [known, values] : read) {
            if (known == &module) return values;
        }
        return PrioritiesOf(module);
    };
    // The stable sort leaves full ties in the order the raycasters appended them.
    std::stable_sort(hits.begin(), hits.end(), [&](const RaycastResult& a, const RaycastResult& b) {
        return Precedes(a, b, priorities);
    });
}

}  // namespace

bool RaycastResult::isValid() const {
    return gameObject && module;
}

Camera* PointerEventData::enterEventCamera() const {
    // Null has two meanings here: no raycaster was hit, or the raycaster hit has no camera, as
    // with an overlay canvas.
    return pointerCurrentRaycast.module ? pointerCurrentRaycast.module->eventCamera() : nullptr;
}

Camera* PointerEventData::pressEventCamera() const {
    return pointerPressRaycast.module ? pointerPressRaycast.module->eventCamera() : nullptr;
}

EventSystem* EventSystem::current() {
    const Scene* active = &SceneManager::GetActiveScene();
    EventSystem* elsewhere = nullptr;
    for (EventSystem* system : LiveList<EventSystem>::All()) {
        const Scene* scene = TakingPart(*system);
        // The active scene's address is never null, so a system that does not take part cannot
        // match it. A match returns at once; otherwise the first system found in another scene is
        // kept as the fallback.
        if (scene == active) return system;
        if (scene && !elsewhere) elsewhere = system;
    }
    return elsewhere;
}

void EventSystem::DispatchInput() {
    if (EventSystem* system = current()) system->Process();
}

GameObject* EventSystem::currentSelectedGameObject() const {
    return selected_.get();
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    if (selected_.get() == selected) return;
    BaseEventData data;
    GameObject* old = selected_.get();
    // The new selection is stored before either handler runs, so a handler that asks for
    // currentSelectedGameObject already sees the new object. Execute ignores a null target, which
    // covers both selecting from nothing and clearing the selection.
    selected_ = selected;
    ExecuteEvents::Execute<IDeselectHandler>(
        old, [&](IDeselectHandler* handler) { handler->OnDeselect(&data); });
    ExecuteEvents::Execute<ISelectHandler>(
        selected, [&](ISelectHandler* handler) { handler->OnSelect(&data); });
}

bool EventSystem::RaycastComparer(const RaycastResult& a, const RaycastResult& b) {
    // Reads the priorities again at every call; SortHits exists to avoid that cost for whole
    // lists.
    return Precedes(a, b, &PrioritiesOf);
}

void EventSystem::RaycastAll(PointerEventData* eventData,
                             std::vector<RaycastResult>& raycastResults) const {
    raycastResults.clear();
    // One cache for every raycaster's reads: their canvases share the tree above them, and
    // nothing a cache keeps changes while they cast.
    const CanvasPassCache reads;
    // By index, re-reading the size, in case a raycaster is made while the list is walked.
    const std::vector<BaseRaycaster*>& raycasters = LiveList<BaseRaycaster>::All();
    for (std::size_t i = 0; i < raycasters.size(); ++i) {
        if (TakingPart(*raycasters[i])) raycasters[i]->Raycast(eventData, raycastResults);
    }
    SortHits(raycastResults);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    // An id without a record, such as a finger that has been lifted, gives false.
    const auto found = pointers_.find(pointerId);
    return found != pointers_.end() && found->second->pointerEnter;
}

PointerEventData& EventSystem::Pointer(int id, bool& created) {
    // Indexing the map makes an empty slot for a new id, and that emptiness is what marks the
    // pointer as created. The reference returned stays valid while other pointers are added, until
    // this one is erased.
    auto& slot = pointers_[id];
    created = !slot;
    if (created) {
        slot = std::make_unique<PointerEventData>();
        slot->pointerId = id;
    }
    return *slot;
}

void EventSystem::UpdatePointer(PointerEventData& data, Vector2 position, bool created) {
    data.Reset();
    // Delta needs the old position, so it comes before the assignment: from (100, 50) to (103, 54)
    // it is (3, 4). A new pointer has no earlier position, so its delta is zero instead of a jump.
    data.delta = created ? Vector2::zero : position - data.position;
    data.position = position;
    std::vector<RaycastResult> hits;
    RaycastAll(&data, hits);
    // With no hits a blank result replaces last frame's, so Target gives null and not an object
    // the pointer has left.
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
}

void EventSystem::ProcessMouse() {
    const Vector3 mouse = Input::mousePosition();
    const Vector2 position{mouse.x, mouse.y};
    bool created = false;
    PointerEventData& left = Pointer(kMouseLeftId, created);
    UpdatePointer(left, position, created);
    PointerGestures::EnterAndExit(left, Target(left));
    for (int button = 0; button < Input::kMouseButtons; ++button) {
        // Ids count down from the left button: -1 - 1 = -2 for button 1 and -1 - 2 = -3 for button
        // 2. These records copy the left pointer's position and hit, so the mouse casts only once
        // per frame.
        PointerEventData& data = button == 0 ? left : Pointer(kMouseLeftId - button, created);
        if (button != 0) {
            data.Reset();
            data.delta = left.delta;
            data.position = left.position;
            data.pointerCurrentRaycast = left.pointerCurrentRaycast;
            data.button = static_cast<PointerEventData::InputButton>(button);
        }
        // Handlers may destroy the target: read it again at every step.
        if (Input::GetMouseButtonDown(button)) PointerGestures::Press(*this, data, Target(data));
        // Down, held and up are tested separately and in this order, so a button pressed and
        // released within one frame still gets its press before its release.
        if (Input::GetMouseButton(button)) PointerGestures::Drag(*this, data);
        if (Input::GetMouseButtonUp(button)) PointerGestures::Release(data, Target(data));
    }
    const Vector2 wheel = Input::mouseScrollDelta();
    // The squared length is enough to tell whether the wheel moved, in either direction or axis.
    if (wheel.sqrMagnitude() > 0.0f) {
        left.scrollDelta = wheel;
        PointerGestures::Scroll(left, Target(left));
    }
}

void EventSystem::ProcessTouches() {
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch touch = Input::GetTouch(i);
        bool created = false;
        PointerEventData& data = Pointer(touch.fingerId, created);
        UpdatePointer(data, touch.position, created);
        const bool released =
            touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        PointerGestures::EnterAndExit(data, Target(data));
        if (touch.phase == TouchPhase::Began) PointerGestures::Press(*this, data, Target(data));
        // A touch that ends this frame goes straight to its release without another drag step.
        if (!released) PointerGestures::Drag(*this, data);
        if (released) {
            PointerGestures::Release(data, Target(data));
            // A lifted finger hovers over nothing, so a null target makes it exit whatever it was
            // over.
            PointerGestures::EnterAndExit(data, nullptr);
            // This must come last, because data refers into the erased record. A later touch that
            // reuses the finger id then starts afresh with a zero delta.
            pointers_.erase(touch.fingerId);
        }
    }
}

void EventSystem::Process() {
    // Touches take precedence: while there is any, the mouse is not processed and its records stay
    // as they were.
    if (Input::touchCount() > 0) {
        ProcessTouches();
    } else if (Input::mousePresent()) {
        ProcessMouse();
    }
}

void EventSystem::DescribeMoreFields(FieldListBuilder<EventSystem>& fields) {
    // Only the drag threshold is described; the pointers and the selection are left out as
    // run-time state.
    fields.Add<&EventSystem::pixelDragThreshold_>("pixelDragThreshold");
}

}  // namespace engine

CF_REFLECT(engine::EventSystem);
