/*
 * Turns pointer events into positions in the space of the card's parent. OnBeginDrag records the
 * pointer offset and the way back, OnDrag applies the offset, and OnEndDrag returns the card
 * unless PlaceOn ran during the drag. A slot's drop therefore has to arrive before the end-drag
 * event. carried_ gates the later steps, so a drag that could not begin is ignored to its end.
 */
#include "app/sample/SampleDragCard.h"

#include "app/sample/SampleDropSlot.h"
#include "engine/log/Debug.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

CF_REFLECT(SampleDragCard);

using engine::PointerEventData;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

void SampleDragCard::Awake() {
    rect_ = dynamic_cast<RectTransform*>(transform());
    if (!rect_) {
        engine::Debug::LogError("SampleDragCard on " + gameObject()->name() +
                                ": a card needs a RectTransform; it cannot be dragged");
    }
    group_ = GetComponent<engine::CanvasGroup>();
    if (!group_) group_ = gameObject()->AddComponent<engine::CanvasGroup>();
}

bool SampleDragCard::InParent(Vector2 screenPoint, const PointerEventData& eventData,
                              Vector2& local) const {
    // A card without a parent, or under one with a plain Transform, has no rectangle to measure
    // in, so the answer is false.
    const auto* parent = rect_ ? dynamic_cast<const RectTransform*>(rect_->parent()) : nullptr;
    return parent && engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                         parent, screenPoint, eventData.pressEventCamera(), local);
}

void SampleDragCard::OnBeginDrag(PointerEventData* eventData) {
    Vector2 pointer;
    // Measures from the press position, since the pointer may have moved before the drag began.
    if (!rect_ || !InParent(eventData->pressPosition, *eventData, pointer)) return;
    const Vector3 at = rect_->localPosition();
    // For example, a card at (100, 50) pressed at (90, 45) keeps the offset (10, 5); with the
    // pointer at (200, 80), OnDrag puts it at (210, 85).
    fromPointer_ = Vector2(at.x, at.y) - pointer;
    home_ = rect_->anchoredPosition();
    placed_ = false;
    ShowCarried(true);
}

void SampleDragCard::OnDrag(PointerEventData* eventData) {
    Vector2 pointer;
    if (!carried_ || !InParent(eventData->position, *eventData, pointer)) return;
    const Vector2 at = pointer + fromPointer_;
    rect_->SetLocalPosition({at.x, at.y, rect_->localPosition().z});
}

void SampleDragCard::OnEndDrag(PointerEventData*) {
    if (!carried_) return;
    ShowCarried(false);
    // slot_ is left alone here, so a card sent back to a slot still belongs to it.
    if (!placed_) rect_->SetAnchoredPosition(home_);
}

void SampleDragCard::PlaceOn(SampleDropSlot& slot) {
    if (!rect_) return;
    // Dropping the card on the slot it already lies on skips the release and just centres it
    // again.
    if (SampleDropSlot* before = slot_.get(); before && before != &slot) before->LetGo(*this);
    slot_ = &slot;
    placed_ = true;
    // The rectangle's centre is not its origin unless the pivot is central: 100 wide with pivot x
    // 0, it lies at x = 50. The point goes through world space because card and slot may have
    // different parents.
    const auto* area = dynamic_cast<const RectTransform*>(slot.transform());
    const Vector3 centre = slot.transform()->TransformPoint(
        area ? Vector3(area->rect().center().x, area->rect().center().y, 0.0f) : Vector3::zero);
    const engine::Transform* parent = rect_->parent();
    const Vector3 local = parent ? parent->InverseTransformPoint(centre) : centre;
    rect_->SetLocalPosition({local.x, local.y, rect_->localPosition().z});
    slot.Take(*this);
}

void SampleDragCard::ShowCarried(bool carried) {
    carried_ = carried;
    if (engine::CanvasGroup* group = group_.get()) {
        group->SetAlpha(carried ? kCarriedAlpha : 1.0f);
        group->SetBlocksRaycasts(!carried);
    }
}
