/*
 * Collects typed bytes into a string while focused and mirrors it, with a blinking caret, into a
 * text component. Update edits a copy of the text and hands it to Set, which applies the limit,
 * stores, redraws and notifies, in that order. Focus is gained by a click and lost by Enter,
 * deselection or the field becoming non-interactable; these endings meet in DeactivateInputField,
 * which reports the final text.
 */
#include "engine/ui/controls/InputField.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/reflect/Reflect.h"
#include "engine/text/Utf16.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr const char* kCaret = "|";

// UTF-8 bytes after the first of a sequence have the form 10xxxxxx. The cast matters because char
// may be signed.
bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0u) == 0x80u;
}

// For "é" (C3 A9) the loop drops A9 and the last step drops C3. An empty text stays empty.
void EraseLastCharacter(std::string& text) {
    while (!text.empty() && IsContinuationByte(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

void InputField::SetText(std::string text) {
    Set(std::move(text), true);
}

void InputField::SetTextWithoutNotify(std::string text) {
    Set(std::move(text), false);
}

void InputField::Set(std::string text, bool notify) {
    // Cutting comes before the comparison: with a limit of 3, typing "d" after "abc" is cut back
    // to "abc", which counts as no change and raises no event.
    if (characterLimit_ > 0 && Utf16::Length(text) > static_cast<std::size_t>(characterLimit_)) {
        text = Utf16::Left(text, static_cast<std::size_t>(characterLimit_));
    }
    if (text == text_) return;
    text_ = std::move(text);
    Show();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetCharacterLimit(int limit) {
    // A negative limit means none, like 0. Text shortened by the new limit is reported as a
    // change.
    characterLimit_ = limit < 0 ? 0 : limit;
    Set(text_, true);
}

Text* InputField::textComponent() const {
    return textComponent_.get();
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    Show();
}

Graphic* InputField::placeholder() const {
    return placeholder_.get();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    Show();
}

void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    // The blink is timed from here, so the caret is visible as soon as editing starts.
    focusedAt_ = Time::unscaledTime();
    Show();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that calls this again returns at once and onEndEdit
    // is not repeated.
    focused_ = false;
    Show();
    // Copied: a listener may change the text.
    const std::string ended = text_;
    onEndEdit.Invoke(ended);
}

void InputField::OnPointerClick(PointerEventData* eventData) {
    if (!IsLeft(eventData) || !isActiveAndEnabled()) return;
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData* eventData) {
    Selectable::OnDeselect(eventData);
    DeactivateInputField();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    Show();
}

void InputField::Update() {
    if (!focused_) return;
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    // Edits gather in a copy, so a frame raises at most one change event from here: "ab" with
    // input "c", backspace, "d" is reported once, as "abd". Input after Enter is dropped.
    std::string typed = text_;
    bool ended = false;
    for (const char byte : Input::inputString()) {
        if (byte == '\b') {
            EraseLastCharacter(typed);
        } else if (byte == '\n' || byte == '\r') {
            ended = true;
            break;
        } else {
            typed.push_back(byte);
        }
    }
    // Stored before the editing ends, so onEndEdit receives this frame's typing as well.
    SetText(std::move(typed));
    if (ended) {
        DeactivateInputField();
    } else {
        Show();  // the caret's blink
    }
}

void InputField::Show() const {
    if (Graphic* hint = placeholder()) hint->SetEnabled(text_.empty());
    Text* shown = textComponent();
    if (!shown) return;
    // A rate of 0 or less would make the fmod below meaningless, so the default replaces it.
    const float blinkRate = caretBlinkRate_ > 0.0f ? caretBlinkRate_ : kDefaultCaretBlinkRate;
    // At a rate of 0.85 the cycle lasts 1.7 seconds: 1.0 second after focusing the caret is off,
    // at 2.0 seconds (0.3 into the next cycle) it is on.
    const bool caretOn =
        focused_ && std::fmod(Time::unscaledTime() - focusedAt_, 2.0f * blinkRate) < blinkRate;
    shown->SetText(caretOn ? text_ + kCaret : text_);
}

void InputField::DescribeMoreFields(FieldListBuilder<InputField>& fields) {
    fields.Add<&InputField::text_>("text");
    fields.Add<&InputField::characterLimit_>("characterLimit");
    fields.Add<&InputField::caretBlinkRate_>("caretBlinkRate");
    fields.Add<&InputField::textComponent_>("textComponent");
    fields.Add<&InputField::placeholder_>("placeholder");
}

}  // namespace engine

CF_REFLECT(engine::InputField);
