#pragma once
// A card of the Sample scene's toolkit panel that the pointer carries, to try drag and drop by
// hand: from begin-drag to end-drag it follows the pointer (the point it was picked up by stays
// under the pointer), shows faded and lets raycasts through itself, so the drop reaches what
// lies under it. A SampleDropSlot that takes the drop centres the card on itself (PlaceOn) and
// the card stays there; a drop anywhere else sends the card back to where the drag began.
//
// Needs a RectTransform under a canvas (without one it says so once and is never carried); the
// CanvasGroup it fades and opens to raycasts is the one
// on its object, added in Awake when the scene gives none. The scene names it "SampleDragCard".

#include <boost/describe/class.hpp>

#include "engine/math/Vector2.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/EventInterfaces.h"

class SampleDropSlot;

class SampleDragCard : public engine::MonoBehaviour,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
public:
    // The alpha of the card while it is carried.
    static constexpr float kCarriedAlpha = 0.75f;

    // The slot the card lies on, or null.
    SampleDropSlot* slot() const { return slot_.get(); }
    bool carried() const { return carried_; }
    // Centres the card on the slot and leaves it there (the slot's OnDrop calls it); the slot it
    // lay on before lets it go.
    void PlaceOn(SampleDropSlot& slot);

    void OnBeginDrag(engine::PointerEventData* eventData) override;
    void OnDrag(engine::PointerEventData* eventData) override;
    void OnEndDrag(engine::PointerEventData* eventData) override;

protected:
    void Awake() override;

private:
    // The screen point in the space of the card's parent; false when it has no place there.
    bool InParent(engine::Vector2 screenPoint, const engine::PointerEventData& eventData,
                  engine::Vector2& local) const;
    void ShowCarried(bool carried);

    engine::Ref<engine::RectTransform> rect_;
    engine::Ref<engine::CanvasGroup> group_;
    engine::Ref<SampleDropSlot> slot_;
    bool carried_ = false;
    bool placed_ = false;          // a slot took the card during the drag now ending
    engine::Vector2 home_;         // the anchored position where the drag began
    engine::Vector2 fromPointer_;  // the pivot from the pointer, in the parent's space

    BOOST_DESCRIBE_CLASS(SampleDragCard, (engine::MonoBehaviour), (), (), ())
};
