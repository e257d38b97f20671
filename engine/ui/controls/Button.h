#pragma once
// A control that calls its onClick listeners when it is clicked with the left button while it is
// active and interactable (Selectable.h). A template binds calls by name in the field "onClick"
// (PersistentCall.h); code adds listeners to onClick. A click makes the bound calls first, in
// their order, then calls the listeners.

#include <vector>

#include "engine/ui/controls/PersistentCall.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/controls/UiEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    using ButtonClickedEvent = UiEvent<>;

    Button() = default;

    ButtonClickedEvent onClick;

    // The calls a template bound, as copied by Instantiate.
    const std::vector<PersistentCall>& boundCalls() const { return boundCalls_; }

    void OnPointerClick(PointerEventData* eventData) override;

private:
    friend class ReflectAccess;
    BOOST_DESCRIBE_CLASS(Button, (Selectable), (), (), ())

public:
    static void DescribeMoreFields(FieldListBuilder<Button>& fields);

private:
    std::vector<PersistentCall> boundCalls_;
};

}  // namespace engine
