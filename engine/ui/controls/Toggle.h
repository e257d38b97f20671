#pragma once
// An on/off control: a left click while interactable flips isOn. SetIsOn calls the
// onValueChanged listeners with the new value when it changes; SetIsOnWithoutNotify changes it
// silently (a screen showing a saved state). `graphic` (the check mark) is enabled exactly while
// the toggle is on. A toggle in a ToggleGroup turns the group's other toggles off when it turns
// on, and cannot be clicked off unless the group allows all off.

#include "engine/scene/Ref.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/controls/UiEvent.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    using ToggleEvent = UiEvent<bool>;

    Toggle() = default;

    ToggleEvent onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    Graphic* graphic() const;
    void SetGraphic(Graphic* graphic);
    ToggleGroup* group() const;
    void SetGroup(ToggleGroup* group) { group_ = group; }

    void OnPointerClick(PointerEventData* eventData) override;

protected:
    void OnEnable() override;

private:
    void Set(bool on, bool notify);
    void ShowGraphic() const;

    friend class ReflectAccess;
    BOOST_DESCRIBE_CLASS(Toggle, (Selectable), (), (), ())

public:
    static void DescribeMoreFields(FieldListBuilder<Toggle>& fields);

private:
    bool isOn_ = true;
    Ref<Graphic> graphic_;
    Ref<ToggleGroup> group_;
};

}  // namespace engine
