#pragma once
// The steps of one pointer's gestures (EventSystem.h says when each runs and what it sends).
// `target` is the object under the pointer this frame (null over nothing).

namespace engine {

class EventSystem;
class GameObject;
class PointerEventData;

struct PointerGestures {
    static void EnterAndExit(PointerEventData& data, GameObject* target);
    static void Press(EventSystem& system, PointerEventData& data, GameObject* target);
    static void Drag(const EventSystem& system, PointerEventData& data);
    static void Release(PointerEventData& data, GameObject* target);
    static void Scroll(PointerEventData& data, GameObject* target);
};

}  // namespace engine
