#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/font/TextLayout.h"

namespace {

using engine::RichText;
using engine::TextLayout;
using engine::TextLayoutResult;
using engine::TextLayoutSettings;
using engine::TextStyle;

// Every character half the size wide, CJK the whole size; lines 1.25 sizes high.
class FixedMetrics : public engine::FontMetrics {
public:
    // The full-width comma (U+FF0C) lies above the limit too, so it counts as a whole size.
    float Advance(char32_t c, int size, bool, bool) const override {
        return static_cast<float>(size) * (c >= 0x2E80 ? 1.0f : 0.5f);
    }
    float LineHeight(int size) const override { return static_cast<float>(size) * 1.25f; }
    float Ascent(int size) const override { return static_cast<float>(size); }
};

std::vector<std::string> Lines(const TextLayoutResult& layout) {
    std::vector<std::string> lines;
    for (const auto& line : layout.lines) {
        std::string text;
        for (const auto& run : line.runs) text += run.text;
        lines.push_back(text);
    }
    return lines;
}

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
    // "aaa bbb" needs 35, so at width 30 the line breaks after the first space. "ab一" takes 20 and
    // 二 would make it 30, over 25. A word wider than the line is cut where it fills up: four
    // letters of 5 in 20.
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
    // Spacing stretches the step from one line to the next, not the last line: 25 + 25 + 12.5 =
    // 62.5.
    EXPECT_FLOAT_EQ(three.height, 12.5f * 2 + 12.5f * 2 + 12.5f);
    EXPECT_FLOAT_EQ(three.lines[2].top, 50.0f);

    const TextLayoutResult mixed = Lay("ab<size=20>CD</size>e", 100);
    ASSERT_EQ(mixed.lines.size(), 1u);
    const auto& runs = mixed.lines[0].runs;
    ASSERT_EQ(runs.size(), 3u);
    // "ab" takes 2 * 5; "CD" at size 20 takes 2 * 10, which puts "e" at 30 and the line's end at
    // 35.
    EXPECT_FLOAT_EQ(runs[1].x, 10.0f);
    EXPECT_FLOAT_EQ(runs[2].x, 30.0f);
    EXPECT_FLOAT_EQ(mixed.width, 35.0f);
    EXPECT_FLOAT_EQ(mixed.height, 25.0f);  // the largest size sets the line's height
}

}  // namespace
