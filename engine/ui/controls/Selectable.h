#pragma once
// The base of the controls a pointer works (Button, Toggle, Dropdown, InputField): whether it is
// interactable, and its colour-tint transition.
//
// IsInteractable: `interactable` and every canvas group over it allows it (CanvasGroup.h).
// State: Disabled when not interactable, else Pressed while the pointer that pressed it is down
// and over it, Highlighted while a pointer is over it, Selected while it is the event system's
// selected object, else Normal. The tint of the state's colour times colorMultiplier goes to
// targetGraphic's tint (Graphic::tint, which leaves its colour alone) at once on every change and
// at every LateUpdate (so a canvas group's change shows within the frame); transition None leaves
// the tint white.

#include "engine/math/Color.h"
#include "engine/reflect/Reflected.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/events/EventInterfaces.h"

namespace engine {

class Graphic;

struct ColorBlock {
    Color normalColor = Color::white;
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
};
BOOST_DESCRIBE_STRUCT(ColorBlock, (),
                      (normalColor, highlightedColor, pressedColor, selectedColor, disabledColor,
                       colorMultiplier))

enum class SelectableTransition { None, ColorTint };
BOOST_DESCRIBE_ENUM(SelectableTransition, None, ColorTint)

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

class Selectable : public MonoBehaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    bool IsInteractable() const;

    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    SelectableTransition transition() const { return transition_; }
    void SetTransition(SelectableTransition transition);
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& colors);

    SelectionState currentSelectionState() const;

    void OnPointerEnter(PointerEventData* eventData) override;
    void OnPointerExit(PointerEventData* eventData) override;
    void OnPointerDown(PointerEventData* eventData) override;
    void OnPointerUp(PointerEventData* eventData) override;
    void OnSelect(BaseEventData* eventData) override;
    void OnDeselect(BaseEventData* eventData) override;

protected:
    Selectable() = default;

    void Awake() override;
    void OnEnable() override { ApplyTransition(); }
    void OnDisable() override;
    void LateUpdate() override { ApplyTransition(); }
    // Left-button events only take part in the press state.
    static bool IsLeft(const PointerEventData* eventData);

private:
    void ApplyTransition();

    friend class ReflectAccess;
    BOOST_DESCRIBE_CLASS(Selectable, (MonoBehaviour), (), (), ())

public:
    static void DescribeMoreFields(FieldListBuilder<Selectable>& fields);

private:
    bool interactable_ = true;
    SelectableTransition transition_ = SelectableTransition::ColorTint;
    ColorBlock colors_;
    Ref<Graphic> targetGraphic_;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool selected_ = false;
};

}  // namespace engine
