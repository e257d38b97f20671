#pragma once
// A control that offers a list of options and shows the chosen one. A left click while
// interactable opens the list (when there are options), a second click closes it; choosing an
// item sets `value`, closes the list and calls onValueChanged with the new index (only when it
// changed). Nothing closes the list on a press elsewhere: it has no screen-wide blocker.
//
// The list is built from a template under the dropdown (`template`, kept inactive): its object
// is shown while the list is open, and its child `item` (a Toggle, with a Text somewhere below
// it) is copied once per option, each copy `itemHeight` canvas units below the one before, its
// text the option's and its toggle on for the chosen option. The copies are destroyed when the
// list closes. captionText shows the chosen option's text.
//
// value: clamped to the options (-1 ... when there are none, 0 and up otherwise); SetValue
// notifies, SetValueWithoutNotify does not.

#include <string>
#include <vector>

#include "engine/reflect/Reflected.h"
#include "engine/scene/Ref.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/controls/UiEvent.h"

namespace engine {

class RectTransform;
class Text;
class Toggle;

struct OptionData {
    std::string text;
};
BOOST_DESCRIBE_STRUCT(OptionData, (), (text))

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    using DropdownEvent = UiEvent<int>;

    Dropdown() = default;

    DropdownEvent onValueChanged;

    const std::vector<OptionData>& options() const { return options_; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();

    int value() const { return value_; }
    void SetValue(int value);
    void SetValueWithoutNotify(int value);

    Text* captionText() const;
    void SetCaptionText(Text* caption);
    RectTransform* listTemplate() const;
    void SetListTemplate(RectTransform* list);
    Toggle* item() const;
    void SetItem(Toggle* item);
    // Canvas units between two items; usually the item's height.
    float itemHeight() const { return itemHeight_; }
    void SetItemHeight(float height) { itemHeight_ = height; }

    bool isExpanded() const { return !shownItems_.empty(); }
    void Show();
    void Hide();

    void OnPointerClick(PointerEventData* eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(int value, bool notify);
    void ShowCaption() const;

    friend class ReflectAccess;
    BOOST_DESCRIBE_CLASS(Dropdown, (Selectable), (), (), ())

public:
    static void DescribeMoreFields(FieldListBuilder<Dropdown>& fields);

private:
    std::vector<OptionData> options_;
    int value_ = 0;
    Ref<Text> captionText_;
    Ref<RectTransform> template_;
    Ref<Toggle> item_;
    float itemHeight_ = 60.0f;
    std::vector<Ref<Toggle>> shownItems_;
};

}  // namespace engine
