/*
 * Tests the Text component through to the canvas's draw items, using the shared font library. Two
 * tests check the measured sizes and the placement of aligned text against the font's own numbers.
 * The third is a table of changes: it draws a label once so that a layout exists, applies one
 * change and draws again at once, expecting the new state. The changes reach the text in different
 * ways, through its own setters, its rectangle or a component on its parent, and each round
 * removes its objects before the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/font/FontLibrary.h"
#include "engine/ui/CanvasDrawItems.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

// Gives these tests the 1080 x 1920 unit canvas and AddPanel.
class ChineseText : public testing_support::UiFixture {};

TEST_F(ChineseText, PreferredHeightIsLinesTimesLineHeight) {
    engine::FontLibrary& fonts = engine::FontLibrary::Shared();
    ASSERT_TRUE(fonts.hasFont()) << "install fonts-wqy-microhei";
    const int size = 30;
    // Serves as the unit for the widths below, so the expectations hold for whichever font is
    // found, provided its Chinese characters share one advance.
    const float advance = fonts.Advance(U'战', size, false, false);
    ASSERT_GT(advance, 0.0f);

    engine::RectTransform* rect = AddPanel("label");
    rect->SetSizeDelta({advance * 5.5f, 100});
    auto* text = rect->gameObject()->AddComponent<engine::Text>();
    text->SetFontSize(size);
    text->SetText("自动战斗的充能机器正在运转");  // 13 characters: 5 + 5 + 3
    EXPECT_FLOAT_EQ(text->preferredHeight(), 3 * fonts.LineHeight(size));
    EXPECT_EQ(text->Layout().lines.size(), 3u);
    // Wrapping does not enter here: all 13 characters count, although the panel is 5.5 characters
    // wide.
    EXPECT_FLOAT_EQ(text->preferredWidth(), 13 * advance);

    text->SetLineSpacing(1.5f);
    EXPECT_FLOAT_EQ(text->preferredHeight(), fonts.LineHeight(size) * (1 + 2 * 1.5f));
    text->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    EXPECT_FLOAT_EQ(text->preferredHeight(), fonts.LineHeight(size));

    // The rendered run is cached until it goes unused.
    const engine::TextBitmap* first = fonts.Render("战斗", size, false, false);
    ASSERT_NE(first, nullptr);
    EXPECT_GT(first->width, 0);
    // Equal ids mean that the second call returned the bitmap already made. No frame passes
    // between the calls, so the entry cannot have gone unused.
    EXPECT_EQ(fonts.Render("战斗", size, false, false)->id, first->id);
}

TEST_F(ChineseText, DrawItemsFollowTheAlignment) {
    engine::RectTransform* rect = AddPanel("label");
    rect->SetSizeDelta({400, 200});
    auto* text = rect->gameObject()->AddComponent<engine::Text>();
    text->SetFontSize(20);
    text->SetText("a<color=#FF0000>b</color>");
    text->SetAlignment(engine::TextAnchor::LowerRight);
    const auto items = engine::BuildCanvasDrawItems(*canvas);
    ASSERT_EQ(items.size(), 2u);
    const float lineHeight = engine::FontLibrary::Shared().LineHeight(20);
    const float width = text->preferredWidth();
    // The panel's right edge is 200 and its bottom -100, in units from the canvas centre. The
    // first item starts the whole text's width left of that edge, not just its own.
    EXPECT_FLOAT_EQ(items[0].origin.x, 200 - width);
    EXPECT_FLOAT_EQ(items[0].origin.y, -100 + lineHeight);
    EXPECT_EQ(items[1].style.color, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(items[1].text, "b");
}

// A text keeps its last layout while what it was laid out from stays the same; each change below
// must still show in the next drawing.
TEST_F(ChineseText, EachChangeShowsInTheNextDrawing) {
    using engine::Text;
    // One way to alter a drawn text, and what the next list of draw items must then show.
    struct Change {
        const char* name;
        std::function<void(Text&)> apply;
        std::function<void(const std::vector<engine::UiDrawItem>&)> check;
    };
    const std::vector<Change> changes = {
        {"the words", [](Text& text) { text.SetText("xy"); },
         [](const auto& items) {
             // A failed ASSERT leaves just this lambda, which is enough to keep items[0] from
             // being read in an empty list; the loop goes on to the next change.
             ASSERT_EQ(items.size(), 1u);
             EXPECT_EQ(items[0].text, "xy");
         }},
        {"the font size", [](Text& text) { text.SetFontSize(30); },
         [](const auto& items) { EXPECT_EQ(items[0].style.size, 30); }},
        {"the colour",
         [](Text& text) {
             // The first run, "ab ", carries no tag and so takes the component's colour; "cd"
             // keeps the green of its tag.
             text.SetColor({0, 0, 1, 1});
         },
         [](const auto& items) { EXPECT_EQ(items[0].style.color, engine::Color(0, 0, 1, 1)); }},
        {"a canvas group's alpha above it",
         [](Text& text) {
             // The group goes on the parent box, so nothing on the text itself is set. The first
             // run's alpha must still fall from 1 to 0.5.
             text.transform()
                 ->parent()
                 ->gameObject()
                 ->AddComponent<engine::CanvasGroup>()
                 ->SetAlpha(0.5f);
         },
         [](const auto& items) { EXPECT_FLOAT_EQ(items[0].style.color.a, 0.5f); }},
        {"rich text off", [](Text& text) { text.SetSupportRichText(false); },
         [](const auto& items) {
             // The tags are now ordinary characters, so one run holds the whole string.
             ASSERT_EQ(items.size(), 1u);
             EXPECT_EQ(items[0].text, "ab <color=#00FF00>cd</color>");
         }},
        {"the width it wraps at",
         [](Text& text) {
             auto* rect = static_cast<engine::RectTransform*>(text.transform());
             // Half the unwrapped width cannot hold both words, so the line breaks at the space.
             rect->SetSizeDelta({text.preferredWidth() * 0.5f, 200});
         },
         [](const auto& items) {
             ASSERT_EQ(items.size(), 2u);
             // There were two items before the change as well, because of the colour, so the
             // differing heights are what proves the wrap.
             EXPECT_NE(items[0].origin.y, items[1].origin.y);
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        // Each label gets a parent of its own, so the canvas group of one case lands there and not
        // on the shared canvas.
        engine::RectTransform* box = AddPanel("box");
        engine::RectTransform* rect = AddPanel("label", box);
        rect->SetSizeDelta({400, 200});
        auto* text = rect->gameObject()->AddComponent<Text>();
        text->SetFontSize(20);
        text->SetText("ab <color=#00FF00>cd</color>");
        // This first drawing matters: it makes the text lay itself out, so that there is an
        // earlier layout which the change must replace.
        const std::vector<engine::UiDrawItem> before = engine::BuildCanvasDrawItems(*canvas);
        ASSERT_EQ(before.size(), 2u);
        EXPECT_EQ(before[0].text, "ab ");
        change.apply(*text);
        change.check(engine::BuildCanvasDrawItems(*canvas));
        // Removes the box with its label. A label left behind would add its items to the next
        // round's list and upset the counts and indices.
        engine::Object::DestroyImmediate(box->gameObject());
    }
}

}  // namespace
