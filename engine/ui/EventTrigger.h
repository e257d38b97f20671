#pragma once
// A component that turns the UI events its object receives into callbacks: a list of entries,
// each an event kind with the callbacks to call for it. The event system calls Execute with the
// kind and its data; every entry of that kind is served, in list order, each of its callbacks in
// the order they were added.
//
// It takes every pointer and selection event (EventInterfaces.h), as a handler, so an object
// with a trigger stops each event there, whether or not an entry is listed for it.

#include <functional>
#include <vector>

#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/EventData.h"
#include "engine/ui/events/EventInterfaces.h"

namespace engine {

enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Drop = 6,
    Scroll = 7,
    UpdateSelected = 8,
    Select = 9,
    Deselect = 10,
    Move = 11,
    InitializePotentialDrag = 12,
    BeginDrag = 13,
    EndDrag = 14,
    Submit = 15,
    Cancel = 16,
};

class EventTrigger : public MonoBehaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public ISelectHandler,
                     public IDeselectHandler {
public:
    using Callback = std::function<void(BaseEventData*)>;

    // The callbacks of one entry.
    class TriggerEvent {
    public:
        void AddListener(Callback callback) { callbacks_.push_back(std::move(callback)); }
        void RemoveAllListeners() { callbacks_.clear(); }
        int listenerCount() const { return static_cast<int>(callbacks_.size()); }
        // Walks by index, so a callback may add more (they are called in the same pass).
        void Invoke(BaseEventData* eventData) const;

    private:
        friend class EventTrigger;

        std::vector<Callback> callbacks_;
    };

    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        TriggerEvent callback;
    };

    EventTrigger() = default;

    std::vector<Entry> triggers;

    void Execute(EventTriggerType eventID, BaseEventData* eventData);

    void OnPointerEnter(PointerEventData* eventData) override;
    void OnPointerExit(PointerEventData* eventData) override;
    void OnPointerDown(PointerEventData* eventData) override;
    void OnPointerUp(PointerEventData* eventData) override;
    void OnPointerClick(PointerEventData* eventData) override;
    void OnInitializePotentialDrag(PointerEventData* eventData) override;
    void OnBeginDrag(PointerEventData* eventData) override;
    void OnDrag(PointerEventData* eventData) override;
    void OnEndDrag(PointerEventData* eventData) override;
    void OnDrop(PointerEventData* eventData) override;
    void OnScroll(PointerEventData* eventData) override;
    void OnSelect(BaseEventData* eventData) override;
    void OnDeselect(BaseEventData* eventData) override;
};

}  // namespace engine
