/*
 * Checks helpers that take UTF-8 strings but count in UTF-16 units, so a character outside the
 * basic plane counts as two. Conversion, cutting and padding all rely on that measure. Ill-formed
 * input is not rejected: it turns into U+FFFD, and Length counts those replacements as conversion
 * produces them.
 */
#include <gtest/gtest.h>

#include "engine/text/Utf16.h"

namespace {

using engine::Utf16;

TEST(Utf16, CountsUnitsNotBytesOrCharacters) {
    EXPECT_EQ(Utf16::Length(""), 0u);
    EXPECT_EQ(Utf16::Length("abc"), 3u);
    EXPECT_EQ(Utf16::Length("你好"), 2u);
    EXPECT_EQ(Utf16::Length("😀"), 2u);
    EXPECT_EQ(Utf16::Length("é😀中"), 4u);
}

TEST(Utf16, ConvertsBothWays) {
    const std::string text = "a\u00e9中😀";
    const std::u16string units = Utf16::FromUtf8(text);
    // U+1F600 less 0x10000 is 0xF600; its upper ten bits, 0x3D, give 0xD83D and its lower ten,
    // 0x200, give 0xDE00.
    EXPECT_EQ(units, (std::u16string{u'a', 0x00E9, 0x4E2D, 0xD83D, 0xDE00}));
    EXPECT_EQ(Utf16::ToUtf8(units), text);
}

TEST(Utf16, IllFormedInputBecomesReplacementCharacters) {
    struct Case {
        std::string utf8;
        std::u16string units;
    };
    // Bytes that cannot belong to a valid sequence are replaced one by one, while a valid but
    // cut-off beginning collapses into one replacement.
    const Case cases[] = {
        {"a\x80z", u"a\uFFFDz"},                            // stray continuation byte
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong '/'
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
        {"\xE4\xB8", u"\uFFFD"},                            // cut-off sequence is one replacement
        {"\xE4\xB8z", u"\uFFFDz"},                          // the breaking byte starts over
        {"\xFF", u"\uFFFD"},
    };
    for (const auto& c : cases) EXPECT_EQ(Utf16::FromUtf8(c.utf8), c.units);
    EXPECT_EQ(Utf16::Length("\xE4\xB8z"), 2u);
    EXPECT_EQ(Utf16::ToUtf8(std::u16string{u'a', 0xD83D, u'b'}), "a\uFFFDb");  // lone high
    EXPECT_EQ(Utf16::ToUtf8(std::u16string{0xDE00}), "\uFFFD");
}

TEST(Utf16, LeftCountsUnitsAndNeverSplitsAPair) {
    EXPECT_EQ(Utf16::Left("abcdef", 3), "abc");
    EXPECT_EQ(Utf16::Left("你好世界", 2), "你好");
    EXPECT_EQ(Utf16::Left("ab", 8), "ab");
    EXPECT_EQ(Utf16::Left("a😀b", 3), "a😀");
    // The second unit would be half of the emoji's pair, so the result stops one unit short of the
    // limit.
    EXPECT_EQ(Utf16::Left("a😀b", 2), "a");
    EXPECT_EQ(Utf16::Left("abc", 0), "");
}

TEST(Utf16, EscapesUnitsWithUpperCaseHex) {
    EXPECT_EQ(Utf16::EscapeUnit(u'中'), "\\u4E2D");
    EXPECT_EQ(Utf16::EscapeUnit(u'\n'), "\\u000A");
    std::string escaped;
    // Escaping works per unit, so one emoji becomes two escapes.
    for (char16_t unit : Utf16::FromUtf8("😀")) escaped += Utf16::EscapeUnit(unit);
    EXPECT_EQ(escaped, "\\uD83D\\uDE00");
}

TEST(Utf16, PaddingCountsUnits) {
    EXPECT_EQ(Utf16::PadLeft("7", 3, u'0'), "007");
    EXPECT_EQ(Utf16::PadRight("你", 3), "你  ");
    // The emoji already fills two of the three units, leaving room for one space.
    EXPECT_EQ(Utf16::PadLeft("😀", 3), " 😀");
    EXPECT_EQ(Utf16::PadLeft("名", 3, u'\u3000'), "\u3000\u3000名");
    EXPECT_EQ(Utf16::PadRight("long", 2), "long");
}

}  // namespace
