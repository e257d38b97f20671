/*
 * Turns pointer and selection events into a tint on a target graphic. The setters and event
 * handlers record one value or flag each and then call ApplyTransition, which works out the state
 * afresh from those flags and pushes the matching colour. No state is stored, so nothing can fall
 * out of step with the flags. Subclasses that override OnEnable or LateUpdate have to call the
 * base version to keep the tint current.
 */
#include "engine/ui/controls/Selectable.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::Awake() {
    // A control without a target graphic tints the graphic on its own object.
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnDisable() {
    // The flags are dropped because a disabled control may miss the exit, up or deselect that
    // would clear them; otherwise it could come back looking hovered or pressed.
    pointerInside_ = pointerDown_ = selected_ = false;
    if (Graphic* graphic = targetGraphic()) graphic->SetTint(Color::white);
}

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    ApplyTransition();
}

bool Selectable::IsInteractable() const {
    // Both the control's own switch and the canvas groups above it must agree, so interactable()
    // can be true while this is false.
    return interactable_ && CanvasGroup::InteractableAt(gameObject());
}

Graphic* Selectable::targetGraphic() const {
    return targetGraphic_.get();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    ApplyTransition();
}

void Selectable::SetTransition(SelectableTransition transition) {
    transition_ = transition;
    ApplyTransition();
}

void Selectable::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    ApplyTransition();
}

SelectionState Selectable::currentSelectionState() const {
    // The order of the tests is the priority. Press and then slide off: pointerDown_ stays true
    // but pointerInside_ is false, so the result is Selected or Normal; slide back before the
    // release and it is Pressed again.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    if (selected_) return SelectionState::Selected;
    return SelectionState::Normal;
}

void Selectable::ApplyTransition() {
    Graphic* graphic = targetGraphic();
    if (!graphic) return;
    // Setters may run while the control is disabled; this keeps the graphic white then, as
    // OnDisable left it.
    if (transition_ == SelectableTransition::None || !isActiveAndEnabled()) {
        graphic->SetTint(Color::white);
        return;
    }
    Color tint = colors_.normalColor;
    switch (currentSelectionState()) {
        case SelectionState::Normal:
            break;
        case SelectionState::Highlighted:
            tint = colors_.highlightedColor;
            break;
        case SelectionState::Pressed:
            tint = colors_.pressedColor;
            break;
        case SelectionState::Selected:
            tint = colors_.selectedColor;
            break;
        case SelectionState::Disabled:
            tint = colors_.disabledColor;
            break;
    }
    graphic->SetTint(tint * colors_.colorMultiplier);
}

bool Selectable::IsLeft(const PointerEventData* eventData) {
    // A null event counts as not left, so the press handlers ignore it.
    return eventData && eventData->button == PointerEventData::InputButton::Left;
}

void Selectable::OnPointerEnter(PointerEventData*) {
    pointerInside_ = true;
    ApplyTransition();
}

void Selectable::OnPointerExit(PointerEventData*) {
    pointerInside_ = false;
    ApplyTransition();
}

void Selectable::OnPointerDown(PointerEventData* eventData) {
    if (!IsLeft(eventData)) return;
    pointerDown_ = true;
    ApplyTransition();
}

void Selectable::OnPointerUp(PointerEventData* eventData) {
    if (!IsLeft(eventData)) return;
    pointerDown_ = false;
    ApplyTransition();
}

void Selectable::OnSelect(BaseEventData*) {
    selected_ = true;
    ApplyTransition();
}

void Selectable::OnDeselect(BaseEventData*) {
    selected_ = false;
    ApplyTransition();
}

void Selectable::DescribeMoreFields(FieldListBuilder<Selectable>& fields) {
    // Only settings are described; the pointer and selection flags are passing state and stay out.
    fields.Add<&Selectable::interactable_>("interactable");
    fields.Add<&Selectable::transition_>("transition");
    fields.Add<&Selectable::colors_>("colors");
    fields.Add<&Selectable::targetGraphic_>("targetGraphic");
}

}  // namespace engine

CF_REFLECT(engine::Selectable);
