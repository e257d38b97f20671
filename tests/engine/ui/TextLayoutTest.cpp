/*
 * Checks how text is broken into lines and measured, first in the layout function alone and then
 * through the Text component. The first tests parse rich text and lay it out with made-up metrics,
 * so each expected width can be worked out by hand. The later ones put a Text on a panel of the
 * fixture's canvas and use the shared font library, so they need an installed font and state their
 * expectations in terms of its own measurements. The last one follows the layout on into the
 * canvas's draw items.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasDrawItems.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::RichText;
using engine::TextLayout;
using engine::TextLayoutResult;
using engine::TextLayoutSettings;
using engine::TextStyle;

// Every character half the size wide, CJK the whole size; lines 1.25 sizes high.
class FixedMetrics : public engine::FontMetrics {
public:
    // At size 10 a Latin letter or space is 5 wide and a Chinese character 10. The two unnamed
    // flags do not affect the width.
    float Advance(char32_t c, int size, bool, bool) const override {
        return static_cast<float>(size) * (c >= 0x2E80 ? 1.0f : 0.5f);
    }
    // Size 10 gives lines of 12.5, size 20 lines of 25.
    float LineHeight(int size) const override { return static_cast<float>(size) * 1.25f; }
    float Ascent(int size) const override { return static_cast<float>(size); }
};

// Joins the runs of each line into one string, so the breaks can be compared without regard to
// style. An empty line gives an empty string.
std::vector<std::string> Lines(const TextLayoutResult& layout) {
    std::vector<std::string> lines;
    for (const auto& line : layout.lines) {
        std::string text;
        for (const auto& run : line.runs) text += run.text;
        lines.push_back(text);
    }
    return lines;
}

// Lays out white text of size 10 with the fixed metrics; a width of 30 therefore holds six Latin
// or three Chinese characters.
TextLayoutResult Lay(const char* text, float width, float spacing = 1.0f) {
    TextLayoutSettings settings;
    settings.width = width;
    settings.lineSpacing = spacing;
    return TextLayout::Layout(
        RichText::Parse(text, TextStyle{engine::Color::white, 10, false, false}), settings,
        FixedMetrics());
}

TEST(TextLayout, BreaksLatinAtSpacesAndChineseAnywhere) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    // In the first case "aaa bbb" would need 35 of the 30 units, so the line ends after the space.
    // A word with no space, like "abcdefgh" at width 20, is cut after the four letters that fit.
    // Four spaces after "aa" reach 30 but stay on the 20-unit line instead of starting the next.
    const std::vector<Case> cases{
        {"aaa bbb ccc", 30, {"aaa ", "bbb ", "ccc"}},
        {"aaa bbb", 100, {"aaa bbb"}},
        {"一二三四五六七", 30, {"一二三", "四五六", "七"}},
        // Closing punctuation stays with the character before it.
        {"一二三，四", 30, {"一二", "三，四"}},
        {"ab一二cd", 25, {"ab一", "二cd"}},
        {"abcdefgh", 20, {"abcd", "efgh"}},
        {"x\n\ny", 100, {"x", "", "y"}},
        {"aa    bb", 20, {"aa    ", "bb"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Lines(Lay(c.text, c.width)), c.lines);
    }
    // Hanging spaces do not count in a line's width.
    EXPECT_FLOAT_EQ(Lay("aaa bbb", 20).lines[0].width, 15.0f);
}

TEST(TextLayout, MeasuresLinesAndRunsWithSpacingAndSizes) {
    const TextLayoutResult three = Lay("a\nb\nc", 100, 2.0f);
    // The spacing factor stretches every line but the last: 25 + 25 + 12.5 = 62.5. The third line
    // starts below two stretched ones, at 50.
    EXPECT_FLOAT_EQ(three.height, 12.5f * 2 + 12.5f * 2 + 12.5f);
    EXPECT_FLOAT_EQ(three.lines[2].top, 50.0f);

    const TextLayoutResult mixed = Lay("ab<size=20>CD</size>e", 100);
    ASSERT_EQ(mixed.lines.size(), 1u);
    const auto& runs = mixed.lines[0].runs;
    ASSERT_EQ(runs.size(), 3u);
    // "ab" takes 2 * 5 = 10, "CD" at size 20 takes 2 * 10 = 20, and "e" takes 5, so the runs start
    // at 0, 10 and 30 and end at 35.
    EXPECT_FLOAT_EQ(runs[1].x, 10.0f);
    EXPECT_FLOAT_EQ(runs[2].x, 30.0f);
    EXPECT_FLOAT_EQ(mixed.width, 35.0f);
    EXPECT_FLOAT_EQ(mixed.height, 25.0f);  // the largest size sets the line's height
}

class ChineseText : public testing_support::UiFixture {};

TEST_F(ChineseText, PreferredHeightIsLinesTimesLineHeight) {
    engine::FontLibrary& fonts = engine::FontLibrary::Shared();
    // Everything below is measured with a real font, so the test stops here without one.
    ASSERT_TRUE(fonts.hasFont()) << "install fonts-wqy-microhei";
    const int size = 30;
    // One character's advance stands for all: the expectations below rely on the font giving these
    // characters equal widths.
    const float advance = fonts.Advance(U'战', size, false, false);
    ASSERT_GT(advance, 0.0f);

    engine::RectTransform* rect = AddPanel("label");
    // Five characters fit and a sixth does not; the half character of slack keeps rounding from
    // moving the break.
    rect->SetSizeDelta({advance * 5.5f, 100});
    auto* text = rect->gameObject()->AddComponent<engine::Text>();
    text->SetFontSize(size);
    text->SetText("自动战斗的充能机器正在运转");  // 13 characters: 5 + 5 + 3
    EXPECT_FLOAT_EQ(text->preferredHeight(), 3 * fonts.LineHeight(size));
    EXPECT_EQ(text->Layout().lines.size(), 3u);
    // The preferred width is that of the unwrapped text, whatever the panel's width.
    EXPECT_FLOAT_EQ(text->preferredWidth(), 13 * advance);

    text->SetLineSpacing(1.5f);
    // The first two lines count 1.5 each and the last one 1, so 4 line heights in all.
    EXPECT_FLOAT_EQ(text->preferredHeight(), fonts.LineHeight(size) * (1 + 2 * 1.5f));
    text->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    // Without wrapping a single line is left, and the spacing of 1.5 does not apply to a last
    // line.
    EXPECT_FLOAT_EQ(text->preferredHeight(), fonts.LineHeight(size));

    // The rendered run is cached until it goes unused.
    const engine::TextBitmap* first = fonts.Render("战斗", size, false, false);
    ASSERT_NE(first, nullptr);
    EXPECT_GT(first->width, 0);
    EXPECT_EQ(fonts.Render("战斗", size, false, false)->id, first->id);
}

TEST_F(ChineseText, DrawItemsFollowTheAlignment) {
    engine::RectTransform* rect = AddPanel("label");
    rect->SetSizeDelta({400, 200});
    auto* text = rect->gameObject()->AddComponent<engine::Text>();
    text->SetFontSize(20);
    text->SetText("a<color=#FF0000>b</color>");
    text->SetAlignment(engine::TextAnchor::LowerRight);
    // The colour tag splits the text into two runs, and each becomes its own item.
    const auto items = engine::BuildCanvasDrawItems(*canvas);
    ASSERT_EQ(items.size(), 2u);
    const float lineHeight = engine::FontLibrary::Shared().LineHeight(20);
    const float width = text->preferredWidth();
    // The centred 400 x 200 panel reaches from -200 to 200 and from -100 to 100. Right-aligned
    // text starts its width before 200, and the item's origin is the top of the line, one line
    // height above -100.
    EXPECT_FLOAT_EQ(items[0].origin.x, 200 - width);
    EXPECT_FLOAT_EQ(items[0].origin.y, -100 + lineHeight);
    EXPECT_EQ(items[1].style.color, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(items[1].text, "b");
}

}  // namespace
