/*
 * Remembers one card and derives the image and label from that alone. OnDrop does not store the
 * card itself: it calls the card's PlaceOn, which leaves the former slot and then calls Take here.
 */
#include "app/sample/SampleDropSlot.h"

#include "app/sample/SampleDragCard.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventData.h"

CF_REFLECT(SampleDropSlot);

void SampleDropSlot::Awake() {
    if (!image_) image_ = GetComponent<engine::Image>();
    // The scene's look is saved now, before the first Show can overwrite it.
    if (image_) emptyColor_ = image_->color();
    if (label_) emptyText_ = label_->text();
}

void SampleDropSlot::OnDrop(engine::PointerEventData* eventData) {
    engine::GameObject* dropped = eventData->pointerDrag.get();
    SampleDragCard* card = dropped ? dropped->GetComponent<SampleDragCard>() : nullptr;
    if (card) card->PlaceOn(*this);
}

void SampleDropSlot::Take(SampleDragCard& card) {
    card_ = &card;
    Show();
}

void SampleDropSlot::LetGo(const SampleDragCard& card) {
    // Take replaces the remembered card, so if B was dropped over A, A leaving later must not
    // clear B.
    if (card_.get() != &card) return;
    card_ = nullptr;
    Show();
}

void SampleDropSlot::Show() const {
    const SampleDragCard* card = card_.get();
    if (image_) image_->SetColor(card ? filledColor_ : emptyColor_);
    if (label_) label_->SetText(card ? "Holds " + card->gameObject()->name() : emptyText_);
}

void SampleDropSlot::DescribeMoreFields(engine::FieldListBuilder<SampleDropSlot>& fields) {
    fields.Add<&SampleDropSlot::image_>("image");
    fields.Add<&SampleDropSlot::label_>("label");
    fields.Add<&SampleDropSlot::filledColor_>("filledColor");
}
