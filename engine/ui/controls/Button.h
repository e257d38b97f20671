#pragma once
// A control that calls its onClick listeners when it is clicked with the left button while it is
// active and interactable (Selectable.h). Code adds listeners; a template binds methods by name
// (the bindings arrive with the template's button calls).

#include "engine/ui/controls/Selectable.h"
#include "engine/ui/controls/UiEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    using ButtonClickedEvent = UiEvent<>;

    Button() = default;

    ButtonClickedEvent onClick;

    void OnPointerClick(PointerEventData* eventData) override;

private:
    BOOST_DESCRIBE_CLASS(Button, (Selectable), (), (), ())
};

}  // namespace engine
