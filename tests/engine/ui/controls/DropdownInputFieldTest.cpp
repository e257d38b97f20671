// A dropdown opened and chosen from by scripted clicks, and typing into an input field: text,
// backspace over a multi-byte character, the limit, Enter and a press elsewhere ending the edit.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "tests/engine/ui/UiInputFixture.h"

namespace {

using engine::Vector2;

class DropdownInputFieldTest : public testing_support::UiInputFixture {
protected:
    engine::Text* AddText(const char* name, engine::RectTransform* parent) {
        engine::RectTransform* rect = AddPanel(name, parent);
        rect->SetSizeDelta({300, 60});
        auto* text = rect->gameObject()->AddComponent<engine::Text>();
        text->SetRaycastTarget(false);
        return text;
    }
};

TEST_F(DropdownInputFieldTest, ADropdownOpensOnClickAndClosesOnAChoice) {
    // The dropdown at (0, 300), its list template below it with one 300 x 60 item.
    engine::Image* box = AddImage("dropdown", {0, 300}, {300, 60});
    auto* dropdown = box->gameObject()->AddComponent<engine::Dropdown>();
    engine::Text* caption = AddText("caption", box->rectTransform());
    engine::RectTransform* list = AddPanel("list", box->rectTransform());
    engine::Image* item = AddImage("item", {0, -60}, {300, 60}, list);
    AddText("label", item->rectTransform());
    list->gameObject()->SetActive(false);
    dropdown->SetCaptionText(caption);
    dropdown->SetListTemplate(list);
    dropdown->SetItem(item->gameObject()->AddComponent<engine::Toggle>());
    dropdown->SetItemHeight(60);
    dropdown->AddOptions({"Iron", "Copper", "Gold"});
    std::vector<int> changes;
    dropdown->onValueChanged.AddListener([&](int value) { changes.push_back(value); });
    EXPECT_EQ(caption->text(), "Iron");

    script.Click(Screen({0, 300}));
    Play();
    ASSERT_TRUE(dropdown->isExpanded());
    std::vector<std::string> labels;
    for (engine::Text* label : list->GetComponentsInChildren<engine::Text>()) {
        labels.push_back(label->text());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"Iron", "Copper", "Gold"}));

    // The third item lies two item heights below the first.
    script.Click(Screen({0, 300 - 60 - 120}));
    Play();
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_FALSE(list->gameObject()->activeSelf());
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(caption->text(), "Gold");
    EXPECT_EQ(changes, std::vector<int>{2});

    // Choosing the chosen one again, or setting silently, calls nobody; values are clamped.
    script.Click(Screen({0, 300})).Click(Screen({0, 300 - 60 - 120}));
    Play();
    dropdown->SetValueWithoutNotify(0);
    EXPECT_EQ(caption->text(), "Iron");
    dropdown->SetValue(7);
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(changes, (std::vector<int>{2, 2}));
    // A second click on the dropdown closes the list without a choice.
    script.Click(Screen({0, 300})).Click(Screen({0, 300}));
    Play();
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(dropdown->value(), 2);
}

TEST_F(DropdownInputFieldTest, TypingIntoAnInputField) {
    engine::Image* box = AddImage("field", {0, 0}, {400, 80});
    auto* field = box->gameObject()->AddComponent<engine::InputField>();
    engine::Text* shown = AddText("shown", box->rectTransform());
    engine::Text* hint = AddText("hint", box->rectTransform());
    field->SetTextComponent(shown);
    field->SetPlaceholder(hint);
    field->SetCharacterLimit(6);
    std::vector<std::string> changes;
    std::vector<std::string> ends;
    field->onValueChanged.AddListener([&](const std::string& text) { changes.push_back(text); });
    field->onEndEdit.AddListener([&](const std::string& text) { ends.push_back(text); });
    EXPECT_TRUE(hint->enabled());

    // Typing before the field is clicked goes nowhere.
    script.Type("no")
        .Click(Screen({0, 0}))
        .Type("ab金")
        .Key(engine::KeyCode::Backspace)
        .Type("cdefg");
    Play();
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(field->text(), "abcdef");
    EXPECT_EQ(changes, (std::vector<std::string>{"ab金", "ab", "abcdef"}));
    EXPECT_FALSE(hint->enabled());
    EXPECT_EQ(shown->text().rfind("abcdef", 0), 0u) << "the text, with the caret while it blinks";

    script.Key(engine::KeyCode::Return).Type("x");
    Play();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(field->text(), "abcdef");
    EXPECT_EQ(shown->text(), "abcdef");
    EXPECT_EQ(ends, std::vector<std::string>{"abcdef"});

    // A press elsewhere ends an edit too; SetTextWithoutNotify is silent.
    script.Click(Screen({0, 0})).Key(engine::KeyCode::Backspace).Click(Screen({0, 600}));
    Play();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"abcdef", "abcde"}));
    field->SetTextWithoutNotify("");
    EXPECT_TRUE(hint->enabled());
    EXPECT_EQ(changes.back(), "abcde");
}

}  // namespace
