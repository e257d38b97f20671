#pragma once
// The UI event system of a scene: it turns this frame's Input into pointer events on the objects
// under the pointers, and keeps the selected object.
//
// Frame: DispatchInput runs once per frame right after the platform events (PlayerLoop.h step
// 1), for the current event system (the enabled one of the active scene, else of any loaded
// scene; none: nothing happens). Pointers are the touches while any finger is down, else the
// mouse's three buttons (ids -1 left, -2 right, -3 middle; the left one also hovers) once the
// platform has reported the mouse (Input::mousePresent): a run without one (headless, a phone, a
// window the mouse has not entered) hovers nothing and casts no ray.
//
// Per pointer and frame, in this order (handlers as in ExecuteEvents.h, each found up the
// hierarchy from the object hit, front-most first: RaycastAll):
//   enter / exit   the pointer's object changed: exit to the old object and its parents up to
//                  the first one shared with the new, then enter to the new one and its parents
//                  up to it (a touch exits everything at its release);
//   press          pointer-down to the first handler; pointerPress is that object, else the
//                  first click handler; clickCount counts presses on one object less than
//                  kMultiClickSeconds apart; pointerDrag is the first drag handler, which gets
//                  initialize-potential-drag; the select handler becomes the selected object;
//   drag           once the pointer lies pixelDragThreshold pixels or more from the press:
//                  begin-drag to pointerDrag, with delta = the movement since the press; the
//                  press is then no longer a click (a pointerPress other than pointerDrag gets its
//                  pointer-up then); afterwards drag on every frame the pointer moves;
//   release        pointer-up to pointerPress; a click when the object under the pointer
//                  resolves to the same click handler and no drag began; after a drag, drop to
//                  the drop handler under the pointer, then end-drag to pointerDrag (none if it
//                  was destroyed);
//   scroll         the mouse's wheel moved: scroll to the scroll handler under the pointer.

#include <map>
#include <memory>
#include <vector>

#include "engine/reflect/Reflected.h"
#include "engine/scene/LiveList.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventData.h"

namespace engine {

class GameObject;

class EventSystem final : public MonoBehaviour {
public:
    static constexpr int kMouseLeftId = -1;
    // Unscaled seconds between two presses that count as one multi-click.
    static constexpr float kMultiClickSeconds = 0.3f;

    EventSystem() { LiveList<EventSystem>::Add(this); }
    ~EventSystem() override { LiveList<EventSystem>::Remove(this); }

    // The first made active and enabled event system of the active scene, else of any loaded
    // scene; null when there is none. Asked every frame, so it reads the list of live event
    // systems (LiveList.h), not the scenes.
    static EventSystem* current();
    // Processes this frame's input for the current event system.
    static void DispatchInput();

    // Pixels from the press before a drag begins; usually 5.
    int pixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(int pixels) { pixelDragThreshold_ = pixels < 0 ? 0 : pixels; }

    GameObject* currentSelectedGameObject() const;
    // Deselect to the old object, select to the new one; nothing when it is already selected.
    void SetSelectedGameObject(GameObject* selected);

    // Every hit of every active and enabled raycaster at the event's position, front-most first.
    void RaycastAll(PointerEventData* eventData, std::vector<RaycastResult>& raycastResults) const;
    static bool RaycastComparer(const RaycastResult& a, const RaycastResult& b);

    // True when the pointer (the mouse by default) is over an object of a raycaster.
    bool IsPointerOverGameObject(int pointerId = kMouseLeftId) const;

    void Process();

private:
    PointerEventData& Pointer(int id, bool& created);
    void UpdatePointer(PointerEventData& data, Vector2 position, bool created);
    void ProcessMouse();
    void ProcessTouches();

    std::map<int, std::unique_ptr<PointerEventData>> pointers_;
    Ref<GameObject> selected_;
    int pixelDragThreshold_ = 5;

    friend class ReflectAccess;
    BOOST_DESCRIBE_CLASS(EventSystem, (MonoBehaviour), (), (), ())

public:
    static void DescribeMoreFields(FieldListBuilder<EventSystem>& fields);
};

}  // namespace engine
