#pragma once
// A place of the Sample scene's toolkit panel that takes a SampleDragCard dropped on it: the card
// is centred on the slot and stays there (SampleDragCard::PlaceOn), the slot's image takes
// `filledColor` and its label reads "Holds <card>"; when the card is carried off to another
// slot, the image and the label go back to what the scene gave them. Drops of anything else are
// ignored.
//
// The scene names it "SampleDropSlot", with its fields `image` and `label` (references in the
// scene; either may be left out) and `filledColor`.

#include <boost/describe/class.hpp>
#include <string>

#include "engine/math/Color.h"
#include "engine/reflect/Reflected.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/events/EventInterfaces.h"

class SampleDragCard;

class SampleDropSlot : public engine::MonoBehaviour, public engine::IDropHandler {
public:
    // The card on the slot, or null.
    SampleDragCard* card() const { return card_.get(); }

    void OnDrop(engine::PointerEventData* eventData) override;

    // Called by the card: it now lies on the slot, or has left it.
    void Take(SampleDragCard& card);
    void LetGo(const SampleDragCard& card);

    static void DescribeMoreFields(engine::FieldListBuilder<SampleDropSlot>& fields);

protected:
    void Awake() override;

private:
    void Show() const;

    engine::Ref<engine::Image> image_;
    engine::Ref<engine::Text> label_;
    engine::Color filledColor_{0.3f, 0.62f, 0.38f, 1.0f};

    engine::Ref<SampleDragCard> card_;
    engine::Color emptyColor_;
    std::string emptyText_;

    BOOST_DESCRIBE_CLASS(SampleDropSlot, (engine::MonoBehaviour), (), (), ())
};
