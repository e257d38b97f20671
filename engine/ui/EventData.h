#pragma once
// What the UI event system hands to the handlers of one pointer or selection event.

#include "engine/math/Vector2.h"

namespace engine {

class BaseEventData {
public:
    virtual ~BaseEventData() = default;

    // A handler that has dealt with the event marks it used, so later handlers may leave it.
    bool used() const { return used_; }
    void Use() { used_ = true; }

private:
    bool used_ = false;
};

class PointerEventData : public BaseEventData {
public:
    int pointerId = 0;
    Vector2 position;       // screen pixels
    Vector2 delta;          // movement since the last event
    Vector2 pressPosition;  // where the press began
    int clickCount = 0;
    bool dragging = false;  // the pointer moved far enough since the press to count as a drag
};

}  // namespace engine
