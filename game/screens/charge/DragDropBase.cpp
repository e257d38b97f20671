/*
 * Decides for each pointer event whether the drag handler or the list's scroll view gets it. The
 * handler is asked first, and its return value tells whether the drag belongs to the card.
 */
#include "game/screens/charge/DragDropBase.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/EventData.h"
#include "game/screens/charge/uiDragHander.h"

CF_REFLECT(DragDropBase);

void DragDropBase::OnPointerClick(engine::PointerEventData* eventData) {
    if (!eventData->dragging) BtnClickHandler();
}

void DragDropBase::OnBeginDrag(engine::PointerEventData* eventData) {
    if (uiDragHander::OnBeginDrag(eventData)) {
        // Only a real card drag clears the new mark; scrolling past a card leaves it.
        HideNewMark();
    } else if (engine::ScrollRect* scroll = mScrollRectRoot.get()) {
        scroll->OnBeginDrag(eventData);
    }
}

void DragDropBase::OnDrag(engine::PointerEventData* eventData) {
    if (uiDragHander::OnDrag(eventData)) return;
    if (engine::ScrollRect* scroll = mScrollRectRoot.get()) scroll->OnDrag(eventData);
}

void DragDropBase::OnEndDrag(engine::PointerEventData* eventData) {
    // Both receivers get the end of the drag, whichever of them took it, so a scroll that was
    // begun is always closed.
    uiDragHander::OnEndDrag(eventData);
    if (engine::ScrollRect* scroll = mScrollRectRoot.get()) scroll->OnEndDrag(eventData);
}

void DragDropBase::OnDrop(engine::PointerEventData* eventData) {
    uiDragHander::OnDrop(eventData);
}
