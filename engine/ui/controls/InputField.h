#pragma once
// A one-line text box typed into (the level editor's inputs). A left click while interactable
// starts editing (isFocused) and selects the field; while it is focused, every frame's typed
// text (Input::inputString) is added at the end, a backspace removes the last character (a
// whole UTF-8 sequence), and Enter ends the editing; losing the selection (a press elsewhere)
// ends it too. characterLimit (0: none) caps the characters kept, counted in UTF-16 units as
// the game counts a string's length (Utf16.h).
//
// The field shows its text in textComponent, with a caret "|" after it while focused that blinks
// every caretBlinkRate seconds of unscaled time; placeholder (a hint) is shown only while the
// text is empty. SetText calls onValueChanged when the text changes, SetTextWithoutNotify does
// not; onEndEdit gets the text when the editing ends.

#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/controls/UiEvent.h"

namespace engine {

class Text;

class InputField : public Selectable, public IPointerClickHandler {
public:
    using InputEvent = UiEvent<const std::string&>;
    // Half the caret's cycle, in unscaled seconds; usually 0.85.
    static constexpr float kDefaultCaretBlinkRate = 0.85f;

    InputField() = default;

    InputEvent onValueChanged;
    InputEvent onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    int characterLimit() const { return characterLimit_; }
    // 0 or more; the text is cut to it.
    void SetCharacterLimit(int limit);

    Text* textComponent() const;
    void SetTextComponent(Text* text);
    Graphic* placeholder() const;
    void SetPlaceholder(Graphic* placeholder);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData* eventData) override;
    void OnDeselect(BaseEventData* eventData) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Set(std::string text, bool notify);
    void Show() const;

    friend class ReflectAccess;
    BOOST_DESCRIBE_CLASS(InputField, (Selectable), (), (), ())

public:
    static void DescribeMoreFields(FieldListBuilder<InputField>& fields);

private:
    std::string text_;
    int characterLimit_ = 0;
    float caretBlinkRate_ = kDefaultCaretBlinkRate;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    bool focused_ = false;
    float focusedAt_ = 0.0f;
};

}  // namespace engine
