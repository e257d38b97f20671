#pragma once
// The base of the bag cards: it takes the pointer's click and drag events and hands the drags to
// the drag handler (uiDragHander). A drag that does not become a card drag (mostly sideways, or
// in fast-decompose mode) goes on to the card's list's scroll view, so the bag still scrolls; a
// click that is not part of a drag is the card's own (BtnClickHandler).

#include <boost/describe/class.hpp>

#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/events/EventInterfaces.h"

class DragDropBase : public engine::MonoBehaviour,
                     public engine::IPointerClickHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler,
                     public engine::IDropHandler {
public:
    engine::Ref<engine::ScrollRect> mScrollRectRoot;

    void SetScrollRoot(engine::ScrollRect* scroll) { mScrollRectRoot = scroll; }

    void OnPointerClick(engine::PointerEventData* eventData) override;
    void OnDrag(engine::PointerEventData* eventData) override;
    void OnBeginDrag(engine::PointerEventData* eventData) override;
    void OnEndDrag(engine::PointerEventData* eventData) override;
    void OnDrop(engine::PointerEventData* eventData) override;

    // The card's click; nothing here.
    virtual void BtnClickHandler() {}
    // Clears the card's new flag; nothing here.
    virtual void HideNewMark() {}

    BOOST_DESCRIBE_CLASS(DragDropBase, (engine::MonoBehaviour), (mScrollRectRoot), (), ())
};
