#pragma once
// The handler interfaces of the UI event system. A component that implements one takes that
// event when the event system delivers it to the component's object (ExecuteEvents.h), and code
// may call the methods directly (a card that passes its drag on to its scroll view calls the
// scroll view's OnBeginDrag, OnDrag and OnEndDrag with the event it got).

namespace engine {

class BaseEventData;
class PointerEventData;

class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};

#define CF_UI_HANDLER(Interface, Method, Data)     \
    class Interface : public IEventSystemHandler { \
    public:                                        \
        virtual void Method(Data* eventData) = 0;  \
    };

CF_UI_HANDLER(IPointerEnterHandler, OnPointerEnter, PointerEventData)
CF_UI_HANDLER(IPointerExitHandler, OnPointerExit, PointerEventData)
CF_UI_HANDLER(IPointerDownHandler, OnPointerDown, PointerEventData)
CF_UI_HANDLER(IPointerUpHandler, OnPointerUp, PointerEventData)
CF_UI_HANDLER(IPointerClickHandler, OnPointerClick, PointerEventData)
CF_UI_HANDLER(IInitializePotentialDragHandler, OnInitializePotentialDrag, PointerEventData)
CF_UI_HANDLER(IBeginDragHandler, OnBeginDrag, PointerEventData)
CF_UI_HANDLER(IDragHandler, OnDrag, PointerEventData)
CF_UI_HANDLER(IEndDragHandler, OnEndDrag, PointerEventData)
CF_UI_HANDLER(IDropHandler, OnDrop, PointerEventData)
CF_UI_HANDLER(IScrollHandler, OnScroll, PointerEventData)
CF_UI_HANDLER(ISelectHandler, OnSelect, BaseEventData)
CF_UI_HANDLER(IDeselectHandler, OnDeselect, BaseEventData)

#undef CF_UI_HANDLER

}  // namespace engine
