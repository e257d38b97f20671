/*
 * Keeps a list of options and a chosen index in step, shows the choice as a caption and builds one
 * clickable row per option while open. Changes to the options or the index go through Set, which
 * clamps, refreshes the caption and then notifies. A click leads to Show, which fills shownItems_
 * with copies of the item; a copy's toggle leads back to Hide and SetValue. Whether the list is
 * open is read from shownItems_ alone.
 */
#include "engine/ui/controls/Dropdown.h"

#include <algorithm>
#include <utility>

#include "engine/reflect/Reflect.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/controls/ToggleGroup.h"

namespace engine {

void Dropdown::SetOptions(std::vector<OptionData> options) {
    options_ = std::move(options);
    Set(value_, false);
    ShowCaption();
}

// Appending to a cleared list turns the value from -1 to 0, so the first option becomes chosen
// without an event.
void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    std::vector<OptionData> more = options_;
    for (const std::string& text : texts) more.push_back({text});
    SetOptions(std::move(more));
}

void Dropdown::ClearOptions() {
    SetOptions({});
}

void Dropdown::SetValue(int value) {
    Set(value, true);
}

void Dropdown::SetValueWithoutNotify(int value) {
    Set(value, false);
}

void Dropdown::Set(int value, bool notify) {
    const int last = static_cast<int>(options_.size()) - 1;
    // With three options 7 becomes 2 and -5 becomes 0. The empty case is split off because
    // std::clamp needs a lower bound no greater than the upper one.
    const int clamped = last < 0 ? -1 : std::clamp(value, 0, last);
    const bool changed = clamped != value_;
    value_ = clamped;
    // Refreshed even for an unchanged index, since the option behind it may have a new text.
    ShowCaption();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Dropdown::ShowCaption() const {
    Text* caption = captionText();
    if (!caption) return;
    // The range is checked here too: a new dropdown starts with value_ 0 and no options.
    const bool chosen = value_ >= 0 && value_ < static_cast<int>(options_.size());
    caption->SetText(chosen ? options_[static_cast<std::size_t>(value_)].text : "");
}

Text* Dropdown::captionText() const {
    return captionText_.get();
}

void Dropdown::SetCaptionText(Text* caption) {
    captionText_ = caption;
    ShowCaption();
}

RectTransform* Dropdown::listTemplate() const {
    return template_.get();
}

void Dropdown::SetListTemplate(RectTransform* list) {
    template_ = list;
}

Toggle* Dropdown::item() const {
    return item_.get();
}

void Dropdown::SetItem(Toggle* item) {
    item_ = item;
}

void Dropdown::Show() {
    RectTransform* list = listTemplate();
    Toggle* model = item();
    if (isExpanded() || options_.empty() || !list || !model || !IsInteractable()) return;
    auto* modelRect = dynamic_cast<RectTransform*>(model->transform());
    list->gameObject()->SetActive(true);
    // The model is only a pattern; left active it would show as an extra row.
    model->gameObject()->SetActive(false);
    for (std::size_t i = 0; i < options_.size(); ++i) {
        GameObject* copy = Object::Instantiate(model->gameObject(), model->transform()->parent());
        if (!copy) break;
        copy->SetName("Item " + std::to_string(i) + ": " + options_[i].text);
        if (auto* rect = dynamic_cast<RectTransform*>(copy->transform()); rect && modelRect) {
            // With a height of 60 and the model at y -10, item 2 lands at y -130.
            rect->SetAnchoredPosition(modelRect->anchoredPosition() -
                                      Vector2(0.0f, itemHeight_ * static_cast<float>(i)));
        }
        if (Text* label = copy->GetComponentInChildren<Text>(true))
            label->SetText(options_[i].text);
        auto* toggle = copy->GetComponent<Toggle>();
        toggle->SetIsOnWithoutNotify(static_cast<int>(i) == value_);
        const int index = static_cast<int>(i);
        // The toggle's new state is ignored, so switching the chosen item off closes the list too.
        // Hide runs first, so onValueChanged listeners find the list closed.
        toggle->onValueChanged.AddListener([this, index](bool) {
            Hide();
            SetValue(index);
        });
        copy->SetActive(true);
        shownItems_.emplace_back(toggle);
    }
}

void Dropdown::Hide() {
    if (!isExpanded()) return;
    // Moved out first: Destroy below may reach a listener that asks isExpanded.
    const std::vector<Ref<Toggle>> shown = std::exchange(shownItems_, {});
    for (const Ref<Toggle>& toggle : shown) {
        if (toggle) Object::Destroy(toggle->gameObject());
    }
    if (RectTransform* list = listTemplate()) list->gameObject()->SetActive(false);
}

void Dropdown::OnPointerClick(PointerEventData* eventData) {
    if (!IsLeft(eventData) || !isActiveAndEnabled() || !IsInteractable()) return;
    if (isExpanded()) {
        Hide();
    } else {
        Show();
    }
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    ShowCaption();
}

// The rows are removed before the base class handles the disabling, so a disabled dropdown leaves
// no open list.
void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

void Dropdown::DescribeMoreFields(FieldListBuilder<Dropdown>& fields) {
    fields.Add<&Dropdown::options_>("options");
    fields.Add<&Dropdown::value_>("value");
    fields.Add<&Dropdown::captionText_>("captionText");
    fields.Add<&Dropdown::template_>("template");
    fields.Add<&Dropdown::item_>("item");
    fields.Add<&Dropdown::itemHeight_>("itemHeight");
}

}  // namespace engine

CF_REFLECT(engine::Dropdown);
