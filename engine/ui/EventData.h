#pragma once
// What the UI event system hands to the handlers of one pointer or selection event.
//
// A PointerEventData lives as long as its pointer (the mouse's buttons, each touch) and is
// handed to every handler of that pointer's events; handlers may keep no pointer to it beyond
// the call. The objects it names are Refs: an object destroyed mid-gesture reads as empty.

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/ui/events/RaycastResult.h"

namespace engine {

class Camera;
class GameObject;

class BaseEventData {
public:
    virtual ~BaseEventData() = default;

    // A handler that has dealt with the event marks it used, so later handlers may leave it.
    bool used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }

private:
    bool used_ = false;
};

class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    int pointerId = 0;
    Vector2 position;       // screen pixels
    Vector2 delta;          // movement since the last event; at begin-drag, since the press
    Vector2 pressPosition;  // where the press began
    Vector2 scrollDelta;    // wheel notches of this frame
    InputButton button = InputButton::Left;
    int clickCount = 0;
    float clickTime = 0.0f;  // unscaled seconds of the last press
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    bool dragging = false;  // the pointer moved far enough since the press to count as a drag

    Ref<GameObject> pointerEnter;     // the object the pointer is over
    Ref<GameObject> pointerPress;     // the object that took the press
    Ref<GameObject> rawPointerPress;  // the object under the pointer at the press
    Ref<GameObject> pointerDrag;      // the object being dragged
    Ref<GameObject> lastPress;
    std::vector<Ref<GameObject>> hovered;  // pointerEnter and the objects above it

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    // The cameras of the raycasters that found the objects under the pointer now and at the press
    // (null for screen-space canvases).
    Camera* enterEventCamera() const;
    Camera* pressEventCamera() const;
    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
};

}  // namespace engine
