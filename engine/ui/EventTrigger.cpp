#include "engine/ui/EventTrigger.h"

namespace engine {

void EventTrigger::TriggerEvent::Invoke(BaseEventData* eventData) const {
    for (std::size_t i = 0; i < callbacks_.size(); ++i) {
        // A copy: the callback may add listeners, which can move the list.
        const Callback callback = callbacks_[i];
        if (callback) callback(eventData);
    }
}

void EventTrigger::Execute(EventTriggerType eventID, BaseEventData* eventData) {
    // Entries and callbacks are reached by index on every step: a callback may add either, and
    // those added are served in the same pass.
    for (std::size_t entry = 0; entry < triggers.size(); ++entry) {
        if (triggers[entry].eventID != eventID) continue;
        for (std::size_t i = 0; i < triggers[entry].callback.callbacks_.size(); ++i) {
            const Callback callback = triggers[entry].callback.callbacks_[i];
            if (callback) callback(eventData);
        }
    }
}

}  // namespace engine
