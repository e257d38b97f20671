/*
 * Fixes the exact output of the Ex_String helpers for rich-text tags, padding, formatting, word
 * lists, null checks and host extraction. Most calls stand alone, but the word helpers share a
 * cache of split texts that lasts between calls, so one test covers its separators and its size.
 * Chinese text appears throughout because width and splitting must work beyond ASCII. LogCapture
 * is used where bad input should leave an error line.
 */
#include <gtest/gtest.h>

#include "framework/utils/ex/Ex_String.h"
#include "tests/support/LogCapture.h"

namespace {

using testing_support::LogCapture;
using Strings = std::vector<std::string>;

TEST(Ex_StringRich, SizeTagEnclosesTheColourTag) {
    // A channel is scaled to 255 and cut, not rounded: 0.5 × 255 = 127.5 becomes 7f.
    const engine::Color orange(1.0f, 0.5f, 0.0f, 1.0f);
    EXPECT_EQ(Ex_String::rich("伤害", 20), "<size=20>伤害</size>");
    // A size of 0 or below leaves the size tag out, and a colour given as text goes in unchanged
    // after the "#".
    EXPECT_EQ(Ex_String::rich("hit", orange, 0), "<color=#ff7f00ff>hit</color>");
    EXPECT_EQ(Ex_String::rich("hit", orange, 20), "<size=20><color=#ff7f00ff>hit</color></size>");
    EXPECT_EQ(Ex_String::rich("hit", "CCCCCC", -1), "<color=#CCCCCC>hit</color>");
    EXPECT_EQ(Ex_String::rich("hit", "CCCCCC", 12), "<size=12><color=#CCCCCC>hit</color></size>");
}

TEST(Ex_StringPad, WideCharactersCountDouble) {
    EXPECT_EQ(Ex_String::PadLeftEx("武器库", 10, u' '), "    武器库");  // 10 - 3 wide = 7 units
    EXPECT_EQ(Ex_String::PadRightEx("武器库", 10, u'.'), "武器库....");
    // Each wide character takes one off the wanted length: "武器库" at 10 is filled to 7 characters,
    // so 4 are added, while "ab" at 5 gets the full 3.
    EXPECT_EQ(Ex_String::PadLeftEx("ab", 5, u'0'), "000ab");
    EXPECT_EQ(Ex_String::PadLeftEx("a武", 3, u'-'), "a武");  // already long enough
    EXPECT_EQ(Ex_String::PadRightEx("é", 3, u'*'), "é*");    // code 233 counts double

    // A negative length keeps the caller's text, with an error line.
    LogCapture capture;
    EXPECT_EQ(Ex_String::PadLeftEx("ab", -1, u' '), "ab");
    // Here the length turns negative inside the helper: 2 - 3 wide = -1, which is the number the
    // error line reports.
    EXPECT_EQ(Ex_String::PadRightEx("武器库", 2, u' '), "武器库");
    EXPECT_EQ(capture.errors(), (Strings{"Ex_String.PadLeftEx: length -1 is negative",
                                         "Ex_String.PadRightEx: length -1 is negative"}));
}

TEST(Ex_StringFormat, OneToNineArgumentsElseTheWordError) {
    EXPECT_EQ(Ex_String::formatWithArray("{0}+{1}", std::vector<int>{1, 2}), "1+2");
    // With no arguments, or more than nine, the word "error" fills the placeholder and the text
    // around it is kept.
    EXPECT_EQ(Ex_String::formatWithArray("[{0}]", std::vector<int>{}), "[error]");
    EXPECT_EQ(Ex_String::formatWithArray("[{0}]", std::vector<int>(10, 5)), "[error]");
    EXPECT_EQ(Ex_String::formatWithArray("{8}", std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}), "9");
    EXPECT_EQ(Ex_String::formatWithArray("{0}级", Strings{"五"}), "五级");

    // A placeholder beyond the arguments keeps the format, as the engine's formatter does.
    LogCapture capture;
    EXPECT_EQ(Ex_String::formatWithArray("{0}{1}", std::vector<int>{1}), "{0}{1}");
    EXPECT_EQ(capture.errors(),
              (Strings{"Ex_String.formatWithArray: bad format \"{0}{1}\": argument 1 missing "
                       "(1 given)"}));
}

// hasMatchWords needs one shared word, and "all" on either side matches everything. containWords
// needs every word of b to be in a and gives "all" no special meaning.
TEST(Ex_StringWords, MatchesWholeWords) {
    struct Case {
        const char* a;
        const char* b;
        char split;
        bool match;
        bool contain;
    };
    const Case cases[] = {
        {"all", "x", ',', true, false},    {"x", "all", ',', true, false},
        {"a,b", "c,b", ',', true, false},  {"a,b", "c,d", ',', false, false},
        {"a,b,c", "b,c", ',', true, true}, {"a,b", "b,x", ',', true, false},
        {"ab", "a", ',', false, false},    {"a,,b", "", ',', true, true},
        {"火,冰", "冰", ',', true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Ex_String::hasMatchWords(c.a, c.b, c.split), c.match) << c.a << " / " << c.b;
        EXPECT_EQ(Ex_String::containWords(c.a, c.b, c.split), c.contain) << c.a << " / " << c.b;
    }
}

TEST(Ex_StringWords, EachSeparatorSplitsAFreshAndTheCacheStaysBounded) {
    EXPECT_TRUE(Ex_String::containWords("p;q", "q", ';'));
    // The same text split at "," is one word: the earlier ";" split does not decide it.
    EXPECT_FALSE(Ex_String::containWords("p;q", "q", ','));
    EXPECT_TRUE(Ex_String::containWords("p;q", "p;q", ','));
    // A thousand different texts far exceed the cache's limit, and the check after the size shows
    // that a new text is still split correctly.
    for (int i = 0; i < 1000; ++i) Ex_String::hasMatchWords("w" + std::to_string(i), "v", ',');
    EXPECT_LE(Ex_String::wordCacheSize(), 256u);
    EXPECT_TRUE(Ex_String::hasMatchWords("w999,z", "z", ','));
}

// A single space is content, so it does not count as null.
TEST(Ex_StringNull, AbsentAndEmptyAreNull) {
    EXPECT_TRUE(Ex_String::isNull(std::nullopt));
    EXPECT_TRUE(Ex_String::isNull(std::string()));
    EXPECT_FALSE(Ex_String::isNull(std::string(" ")));
    EXPECT_TRUE(Ex_String::isNotNull(std::string("x")));
    EXPECT_FALSE(Ex_String::isNotNull(std::nullopt));
}

// The host is what lies between the "//" after the first colon and the next colon. Without a port
// there is no second colon, so the path stays attached, and text lacking these parts gives an
// empty result.
TEST(Ex_StringUrl, TakesTheHost) {
    EXPECT_EQ(Ex_String::getIpFromUrl("http://10.0.0.7:8080/path"), "10.0.0.7");
    EXPECT_EQ(Ex_String::getIpFromUrl("http://example.org/x"), "example.org/x");
    EXPECT_EQ(Ex_String::getIpFromUrl("no colon"), "");
    EXPECT_EQ(Ex_String::getIpFromUrl("a:b:c"), "");
    EXPECT_EQ(Ex_String::getIpFromUrl("a://:c"), "");
}

}  // namespace
