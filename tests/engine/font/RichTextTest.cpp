/*
 * Checks how tagged text is cut into styled runs. One table pairs each input with the runs Parse
 * should give on top of a shared base style, so an expected run names only what its tags change.
 * StripTags and Plain are checked after it, against text whose tags they treat differently.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/font/RichText.h"

namespace {

using engine::Color;
using engine::RichText;
using engine::TextRun;
using engine::TextStyle;

const TextStyle kBase{Color::white, 20, false, false};

// The defaults repeat the size and flags of kBase; the two must stay equal or the cases expect the
// wrong style.
TextStyle With(Color color, int size = 20, bool bold = false, bool italic = false) {
    return {color, size, bold, italic};
}

TEST(RichText, ParsesTagsIntoRuns) {
    struct Case {
        const char* text;
        std::vector<TextRun> runs;
    };
    const Color red(1, 0, 0, 1);
    // The hex pair 80 is 128 out of 255, slightly more than one half.
    const Color halfGreen(0, 1, 0, 128.0f / 255.0f);
    // Neighbouring text of equal style comes back as one run: the separately tagged r and q give a
    // single "rq".
    const std::vector<Case> cases{
        {"plain", {{"plain", kBase}}},
        {"a<color=#FF0000>红</color>b", {{"a", kBase}, {"红", With(red)}, {"b", kBase}}},
        {"<color=#00FF0080>x</color>", {{"x", With(halfGreen)}}},
        {"<color=red>r</color><color=\"red\">q</color>", {{"rq", With(red)}}},
        {"<size=40>big</size>", {{"big", With(Color::white, 40)}}},
        {"<b>B<i>BI</i></b>",
         {{"B", With(Color::white, 20, true)}, {"BI", With(Color::white, 20, true, true)}}},
        {"<color=red><size=30>x</size>y</color>", {{"x", With(red, 30)}, {"y", With(red)}}},
        // Unknown tags, bad values, unclosed and crossed tags stand as they are.
        {"<u>x</u>", {{"<u>x</u>", kBase}}},
        {"<color=#12>x</color>", {{"<color=#12>x</color>", kBase}}},
        {"<size=0>x</size>", {{"<size=0>x</size>", kBase}}},
        {"<b>never closed", {{"<b>never closed", kBase}}},
        {"<b>x</i>", {{"<b>x</i>", kBase}}},
        {"a < b > c", {{"a < b > c", kBase}}},
        {"<<b>x</b>", {{"<", kBase}, {"x", With(Color::white, 20, true)}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RichText::Parse(c.text, kBase), c.runs);
    }
    // Only recognised tags are removed, so the u tags survive as text.
    EXPECT_EQ(RichText::StripTags("<b>伤害</b> <u>+5</u>"), "伤害 <u>+5</u>");
    // Plain does no parsing: even a valid tag stays in the one run.
    EXPECT_EQ(RichText::Plain("<b>x</b>", kBase), (std::vector<TextRun>{{"<b>x</b>", kBase}}));
}

}  // namespace
