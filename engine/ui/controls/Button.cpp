/*
 * Turns a pointer click into calls: OnPointerClick filters the event, hands each bound call to
 * ButtonMethods, then raises onClick.
 */
#include "engine/ui/controls/Button.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/controls/ButtonMethods.h"

namespace engine {

void Button::OnPointerClick(PointerEventData* eventData) {
    if (!IsLeft(eventData) || !isActiveAndEnabled() || !IsInteractable()) return;
    // Copied: a bound call may change the button's bindings.
    const std::vector<PersistentCall> calls = boundCalls_;
    // Read once before the calls, so a call that renames the object doesn't change the error
    // lines.
    const std::string owner = name();
    for (const PersistentCall& call : calls) ButtonMethods::Invoke(call, owner);
    onClick.Invoke();
}

void Button::DescribeMoreFields(FieldListBuilder<Button>& fields) {
    fields.Add<&Button::boundCalls_>("onClick");
}

}  // namespace engine

CF_REFLECT(engine::Button);
