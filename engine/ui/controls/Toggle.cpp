/*
 * Keeps an on/off value, its mark graphic and the exclusivity of a group in step. Changes made
 * through the setters or a click all pass through Set, which updates the mark, then the group,
 * then the listeners. The group keeps no member list: membership is whatever each toggle's group_
 * points to.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/controls/ToggleGroup.h"

namespace engine {

Graphic* Toggle::graphic() const {
    return graphic_.get();
}

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = graphic;
    ShowGraphic();
}

ToggleGroup* Toggle::group() const {
    return group_.get();
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    // Setting the current value again does nothing, so listeners hear of real changes only.
    if (isOn_ == on) return;
    isOn_ = on;
    ShowGraphic();
    // The others go off, and their listeners run, before this toggle's own listeners. This happens
    // even when notify is false. Turning off never reaches the group, so the calls do not bounce
    // back.
    if (on && group()) group()->NotifyToggleOn(this);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::ShowGraphic() const {
    if (Graphic* mark = graphic()) mark->SetEnabled(isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    // Brings the mark in line with isOn_, which may hold a value that did not come through Set.
    ShowGraphic();
}

void Toggle::OnPointerClick(PointerEventData* eventData) {
    if (!IsLeft(eventData) || !isActiveAndEnabled() || !IsInteractable()) return;
    // With allowSwitchOff false, clicking the toggle that is on leaves it on; SetIsOn(false) from
    // code is not held back by this.
    if (isOn_ && group() && !group()->allowSwitchOff()) return;
    SetIsOn(!isOn_);
}

void Toggle::DescribeMoreFields(FieldListBuilder<Toggle>& fields) {
    fields.Add<&Toggle::isOn_>("isOn");
    fields.Add<&Toggle::graphic_>("graphic");
    fields.Add<&Toggle::group_>("group");
}

void ToggleGroup::NotifyToggleOn(const Toggle* toggle) const {
    for (Scene* scene : SceneManager::LoadedScenes()) {
        for (const auto& root : scene->roots()) {
            for (Toggle* other : root->GetComponentsInChildren<Toggle>(true)) {
                // Toggles already off return early in Set, so only those that were on notify their
                // listeners.
                if (other != toggle && other->group() == this) other->SetIsOn(false);
            }
        }
    }
}

void ToggleGroup::DescribeMoreFields(FieldListBuilder<ToggleGroup>& fields) {
    fields.Add<&ToggleGroup::allowSwitchOff_>("allowSwitchOff");
}

}  // namespace engine

CF_REFLECT(engine::Toggle);
CF_REFLECT(engine::ToggleGroup);
