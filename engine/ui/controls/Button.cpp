#include "engine/ui/controls/Button.h"

#include "engine/reflect/Reflect.h"

namespace engine {

void Button::OnPointerClick(PointerEventData* eventData) {
    if (!IsLeft(eventData) || !isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine

CF_REFLECT(engine::Button);
