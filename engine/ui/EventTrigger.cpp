/*
 * Each handler method pairs its event with the matching EventTriggerType and passes it to Execute,
 * which walks the public triggers list and calls the callbacks of the matching entries. The data
 * pointer is handed on as it came, so a callback that needs pointer fields has to cast it down to
 * PointerEventData itself.
 */
#include "engine/ui/EventTrigger.h"

namespace engine {

void EventTrigger::TriggerEvent::Invoke(BaseEventData* eventData) const {
    // The size is read again on each step, so a callback that clears the list ends the pass.
    for (std::size_t i = 0; i < callbacks_.size(); ++i) {
        // A copy: the callback may add listeners, which can move the list.
        const Callback callback = callbacks_[i];
        // Calling an empty std::function throws, so an empty listener is skipped.
        if (callback) callback(eventData);
    }
}

// Reads the callbacks directly instead of calling Invoke: a callback that adds an entry can move
// the whole triggers list, and Invoke would then be running on a TriggerEvent that no longer
// exists.
void EventTrigger::Execute(EventTriggerType eventID, BaseEventData* eventData) {
    // Entries and callbacks are reached by index on every step: a callback may add either, and
    // those added are served in the same pass.
    for (std::size_t entry = 0; entry < triggers.size(); ++entry) {
        if (triggers[entry].eventID != eventID) continue;
        for (std::size_t i = 0; i < triggers[entry].callback.callbacks_.size(); ++i) {
            // The copy keeps the running callback alive when the list it came from is moved or
            // cleared during the call.
            const Callback callback = triggers[entry].callback.callbacks_[i];
            if (callback) callback(eventData);
        }
    }
}

void EventTrigger::OnPointerEnter(PointerEventData* eventData) {
    Execute(EventTriggerType::PointerEnter, eventData);
}

void EventTrigger::OnPointerExit(PointerEventData* eventData) {
    Execute(EventTriggerType::PointerExit, eventData);
}

void EventTrigger::OnPointerDown(PointerEventData* eventData) {
    Execute(EventTriggerType::PointerDown, eventData);
}

void EventTrigger::OnPointerUp(PointerEventData* eventData) {
    Execute(EventTriggerType::PointerUp, eventData);
}

void EventTrigger::OnPointerClick(PointerEventData* eventData) {
    Execute(EventTriggerType::PointerClick, eventData);
}

void EventTrigger::OnInitializePotentialDrag(PointerEventData* eventData) {
    Execute(EventTriggerType::InitializePotentialDrag, eventData);
}

void EventTrigger::OnBeginDrag(PointerEventData* eventData) {
    Execute(EventTriggerType::BeginDrag, eventData);
}

void EventTrigger::OnDrag(PointerEventData* eventData) {
    Execute(EventTriggerType::Drag, eventData);
}

void EventTrigger::OnEndDrag(PointerEventData* eventData) {
    Execute(EventTriggerType::EndDrag, eventData);
}

void EventTrigger::OnDrop(PointerEventData* eventData) {
    Execute(EventTriggerType::Drop, eventData);
}

void EventTrigger::OnScroll(PointerEventData* eventData) {
    Execute(EventTriggerType::Scroll, eventData);
}

void EventTrigger::OnSelect(BaseEventData* eventData) {
    Execute(EventTriggerType::Select, eventData);
}

void EventTrigger::OnDeselect(BaseEventData* eventData) {
    Execute(EventTriggerType::Deselect, eventData);
}

}  // namespace engine
