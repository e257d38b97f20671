/*
 * Drives one pointer's enter, press, drag, release and scroll steps, with PointerEventData as the
 * only memory between calls. Press stores the pressed and draggable objects, Drag works on them
 * and may hand the press over to the drag, and Release ends both and clears them. EnterAndExit
 * separately keeps the chain of hovered objects, innermost first. Handlers run in the middle of
 * these steps and can change the same data, so the order of writes and calls matters.
 */
#include "engine/ui/events/PointerGestures.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventData.h"
#include "engine/ui/events/EventInterfaces.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/ExecuteEvents.h"

namespace engine {
namespace {

GameObject* ParentOf(const GameObject* object) {
    Transform* parent = object->transform()->parent();
    return parent ? parent->gameObject() : nullptr;
}

bool IsAncestorOrSelf(const GameObject* ancestor, const GameObject* object) {
    for (const GameObject* at = object; at; at = ParentOf(at)) {
        if (at == ancestor) return true;
    }
    return false;
}

// Climbs from a and returns the first object that is also b or above b, which makes it the deepest
// shared one; null when the two lie in separate trees.
GameObject* CommonRoot(GameObject* a, const GameObject* b) {
    for (GameObject* at = a; at; at = ParentOf(at)) {
        if (IsAncestorOrSelf(at, b)) return at;
    }
    return nullptr;
}

}  // namespace

void PointerGestures::EnterAndExit(PointerEventData& data, GameObject* target) {
    GameObject* old = data.pointerEnter.get();
    // A null target with entries left in hovered goes on, so that those objects still get their
    // exit.
    if (old == target && (target || data.hovered.empty())) return;
    // Objects from the common one upward stay hovered and hear nothing. Moving from one button to
    // its sibling in a panel exits the first and enters the second, while the panel gets neither
    // event.
    GameObject* common = (old && target) ? CommonRoot(old, target) : nullptr;
    // Moved out first: the handlers may change the pointer's state.
    std::vector<Ref<GameObject>> hovered = std::move(data.hovered);
    data.hovered.clear();
    for (const Ref<GameObject>& was : hovered) {
        GameObject* object = was.get();
        if (!object) continue;
        if (common && IsAncestorOrSelf(object, common)) {
            data.hovered.push_back(was);
            continue;
        }
        ExecuteEvents::Execute<IPointerExitHandler>(
            object, [&](IPointerExitHandler* handler) { handler->OnPointerExit(&data); });
    }
    // Set after the exits and before the enters, so exit handlers still see the old object and
    // enter handlers the new one.
    data.pointerEnter = target;
    std::vector<Ref<GameObject>> entered;
    for (GameObject* at = target; at && at != common; at = ParentOf(at)) entered.emplace_back(at);
    // New entries go in front of the kept ancestors, which keeps the chain innermost first. The
    // loop below walks the local copy, so a handler that changes hovered cannot invalidate it.
    data.hovered.insert(data.hovered.begin(), entered.begin(), entered.end());
    for (const Ref<GameObject>& object : entered) {
        ExecuteEvents::Execute<IPointerEnterHandler>(
            object.get(), [&](IPointerEnterHandler* handler) { handler->OnPointerEnter(&data); });
    }
}

void PointerGestures::Press(EventSystem& system, PointerEventData& data, GameObject* target) {
    data.eligibleForClick = true;
    data.delta = Vector2::zero;
    data.dragging = false;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    GameObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(target);
    system.SetSelectedGameObject(selectable);

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        target, [&](IPointerDownHandler* handler) { handler->OnPointerDown(&data); });
    // With no pointer-down handler the click handler counts as pressed, because Release clicks
    // only when the pressed object is the click handler it finds. If a child takes the down and
    // only its parent handles clicks, the two differ and no click follows.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target);

    const float now = Time::unscaledTime();
    // Time is measured from press to press. Three quick presses on one object count 1, 2, 3; a
    // press on another object, or on none, starts again at 1.
    if (pressed && pressed == data.lastPress.get() &&
        now - data.clickTime < EventSystem::kMultiClickSeconds) {
        ++data.clickCount;
    } else {
        data.clickCount = 1;
    }
    data.clickTime = now;
    data.pointerPress = pressed;
    data.rawPointerPress = target;
    data.lastPress = pressed;

    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(target);
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        data.pointerDrag.get(), [&](IInitializePotentialDragHandler* handler) {
            handler->OnInitializePotentialDrag(&data);
        });
}

void PointerGestures::Drag(const EventSystem& system, PointerEventData& data) {
    if (!data.pointerDrag) return;
    if (!data.dragging) {
        const float threshold = static_cast<float>(system.pixelDragThreshold());
        const Vector2 moved = data.position - data.pressPosition;
        // Squared lengths avoid a root. With a threshold of 10, a move of (6, 8) gives 100 against
        // 100 and starts the drag; anything shorter waits.
        if (data.useDragThreshold && moved.sqrMagnitude() < threshold * threshold) return;
        const Vector2 frameDelta = data.delta;
        // The begin handler sees the whole move since the press as delta; the frame's own delta is
        // put back before OnDrag.
        data.delta = moved;
        ExecuteEvents::Execute<IBeginDragHandler>(
            data.pointerDrag.get(),
            [&](IBeginDragHandler* handler) { handler->OnBeginDrag(&data); });
        data.delta = frameDelta;
        data.dragging = true;
        data.eligibleForClick = false;
        // When another object takes the drag, such as a list around a pressed button, the pressed
        // one gets its pointer-up now. Clearing it keeps Release from sending it a second one.
        if (data.pointerPress && data.pointerPress != data.pointerDrag) {
            ExecuteEvents::Execute<IPointerUpHandler>(
                data.pointerPress.get(),
                [&](IPointerUpHandler* handler) { handler->OnPointerUp(&data); });
            data.pointerPress = nullptr;
            data.rawPointerPress = nullptr;
        }
    }
    // The begin handler may have cleared pointerDrag, so it is tested again.
    if (data.IsPointerMoving() && data.pointerDrag) {
        ExecuteEvents::Execute<IDragHandler>(
            data.pointerDrag.get(), [&](IDragHandler* handler) { handler->OnDrag(&data); });
    }
}

void PointerGestures::Release(PointerEventData& data, GameObject* target) {
    ExecuteEvents::Execute<IPointerUpHandler>(
        data.pointerPress.get(), [&](IPointerUpHandler* handler) { handler->OnPointerUp(&data); });
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target);
    if (data.pointerPress && data.pointerPress.get() == clickHandler && data.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(
            clickHandler, [&](IPointerClickHandler* handler) { handler->OnPointerClick(&data); });
    }
    // Decided before the drop handlers run. The drop goes to what lies under the pointer, then the
    // end of the drag to the dragged object.
    const bool dropped = data.pointerDrag && data.dragging;
    if (dropped) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(
            target, [&](IDropHandler* handler) { handler->OnDrop(&data); });
    }
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    if (dropped && data.pointerDrag) {
        ExecuteEvents::Execute<IEndDragHandler>(
            data.pointerDrag.get(), [&](IEndDragHandler* handler) { handler->OnEndDrag(&data); });
    }
    // Cleared last, so that drop and end-drag handlers can still read the drag state.
    data.dragging = false;
    data.pointerDrag = nullptr;
}

void PointerGestures::Scroll(PointerEventData& data, GameObject* target) {
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(
        target, [&](IScrollHandler* handler) { handler->OnScroll(&data); });
}

}  // namespace engine
