// The writer's value forms and member order, and JsonRW's reading of tables.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "framework/core/save/JsonRW.h"
#include "tests/framework_core/save/SaveTestTypes.h"
#include "tests/support/LogCapture.h"

// A negative value in a 64-bit enum: the writer puts it out as unsigned, so -1 appears as
// 18446744073709551615, which is 2 to the 64th less 1.
enum class eTestWide : std::int64_t { Minus = -1, Big = 5000000000 };
BOOST_DESCRIBE_ENUM(eTestWide, Minus, Big)
enum class eTestUnsigned : std::uint32_t { Top = 4000000000u };
// 4000000000 is above the signed 32-bit limit of 2147483647, so it would turn negative if it were
// written through an int.
BOOST_DESCRIBE_ENUM(eTestUnsigned, Top)
enum class eTestSmall : std::int8_t { Minus = -3 };
// Narrower signed enums keep their sign in the text, unlike the 64-bit one: this is written as -3.
BOOST_DESCRIBE_ENUM(eTestSmall, Minus)

struct TestJsonBase {
    int mBase = 1;
    // A static member listed in the description is written like any other, as the last line of the
    // derived object's text shows.
    static inline int sShared = 7;
};
BOOST_DESCRIBE_STRUCT(TestJsonBase, (), (mBase, sShared))

class TestJsonDerived : public TestJsonBase {
public:
    int mOwn = 2;
    std::int8_t mSmall = -5;
    std::uint8_t mByte = 200;
    eTestWide mWide = eTestWide::Minus;
    eTestUnsigned mUnsigned = eTestUnsigned::Top;
    eTestSmall mTiny = eTestSmall::Minus;
    std::array<int, 2> mPair{4, 5};

protected:
    int mHidden = 3;

private:
    int mSecret = 4;

public:
    // The hidden members are described on purpose. Their absence from the text then comes from the
    // writer's choice of public members and not from a gap in the description.
    BOOST_DESCRIBE_CLASS(TestJsonDerived, (TestJsonBase),
                         (mOwn, mSmall, mByte, mWide, mUnsigned, mTiny, mPair), (mHidden),
                         (mSecret))
};

struct TestJsonText {
    std::string mText;
};
BOOST_DESCRIBE_STRUCT(TestJsonText, (), (mText))

struct TestJsonNumbers {
    float mFloat = 0.0f;
    double mDouble = 0.0;
};
BOOST_DESCRIBE_STRUCT(TestJsonNumbers, (), (mFloat, mDouble))

struct TestJsonToggles {
    // A vector of bool hands out proxy objects and not references to bool, so the reader and
    // writer can't treat it like other vectors.
    std::vector<bool> mButtons;
};
BOOST_DESCRIBE_STRUCT(TestJsonToggles, (), (mButtons))

struct TestJsonMarks {
    // Keeps the entries in insertion order, which the padding test needs: one name before the long
    // one and one after it.
    engine::OrderedMap<std::string, int> mMarks;
};
BOOST_DESCRIBE_STRUCT(TestJsonMarks, (), (mMarks))

namespace {

using testing_support::LogCapture;

std::string Text(const std::string& text) {
    return JsonRW::DoJsonStr(TestJsonText{text});
}
// Wraps an already escaped text in the layout of a TestJsonText, so the caller spells out exactly
// the characters expected between the quotes.
std::string TextForm(const std::string& escaped) {
    return "\n{\n    \"mText\" : \"" + escaped + "\"\n}";
}

// However long the longest name so far, the names after it are padded to its length.
TEST(JsonRWTest, ANameLongerThanAnyIndentationPadsTheNamesAfterIt) {
    // 600 letters, longer than any fixed run of blanks a writer might keep at hand. "a" was
    // written earlier and stays unpadded, while "b" gets 599 blanks of padding and the usual one
    // before the colon, 600 in all.
    const std::string longName(600, 'k');
    TestJsonMarks marks{{{"a", 1}, {longName, 2}, {"b", 3}}};
    EXPECT_EQ(JsonRW::DoJsonStr(marks), "\n{\n    \"mMarks\" : {\n        \"a\" : 1,\n        \"" +
                                            longName + "\" : 2,\n        \"b\"" +
                                            std::string(600, ' ') + ": 3\n    }\n}");
}

TEST(JsonRWTest, OwnMembersComeBeforeInheritedOnesAndOnlyPublicOnesAreWritten) {
    // The padding runs on across the classes: mUnsigned has nine letters, so the inherited mBase,
    // with five, is padded to it as well.
    EXPECT_EQ(JsonRW::DoJsonStr(TestJsonDerived{}),
              "\n{\n"
              "    \"mOwn\" : 2,\n"
              "    \"mSmall\" : -5,\n"
              "    \"mByte\"  : 200,\n"
              "    \"mWide\"  : 18446744073709551615,\n"
              "    \"mUnsigned\" : 4000000000,\n"
              "    \"mTiny\"     : -3,\n"
              "    \"mPair\"     : [\n"
              "        4,\n"
              "        5\n"
              "    ],\n"
              "    \"mBase\"     : 1,\n"
              "    \"sShared\"   : 7\n"
              "}");
}

// A text and its expected form between the quotes. The same pair checks both directions, writing
// and then reading back.
struct Escape {
    std::string text;
    std::string escaped;
};

class JsonEscapeTest : public ::testing::TestWithParam<Escape> {};

TEST_P(JsonEscapeTest, TextsAreWrittenAsAsciiAndReadBack) {
    const std::string written = Text(GetParam().text);
    EXPECT_EQ(written, TextForm(GetParam().escaped));
    const std::unique_ptr<TestJsonText> read = JsonRW::DoJsonLoad<TestJsonText>(written);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->mText, GetParam().text);
}

// The texts with control characters are built with an explicit length. Without it, the one holding
// a zero byte would end before that byte and come out empty.
INSTANTIATE_TEST_SUITE_P(
    Texts, JsonEscapeTest,
    ::testing::Values(Escape{"plain ~ text", "plain ~ text"}, Escape{"q\"b\\s/", "q\\\"b\\\\s/"},
                      Escape{"\n\r\t\f\b", "\\n\\r\\t\\f\\b"},
                      Escape{std::string("\x01\x1F\x7F", 3), "\\u0001\\u001F\\u007F"},
                      Escape{std::string("\0", 1), "\\u0000"}, Escape{"é中", "\\u00E9\\u4E2D"},
                      // Outside the BMP: unit by unit, read back as one code point.
                      Escape{"😀", "\\uD83D\\uDE00"}));

TEST(JsonRWTest, IllFormedUtf8IsWrittenAsReplacementCharacters) {
    // The literal is split because a hex escape takes in all hex digits after it, and "b" is one.
    // The bad byte alone is replaced, and the letters around it stay. There is no reading back
    // here, since the original byte can't be recovered.
    EXPECT_EQ(Text("a\xFF"
                   "b"),
              TextForm("a\\uFFFDb"));
}

// One float and one double with their expected texts. They are kept apart because the two types
// differ in digits and in the ending of whole numbers.
struct NumberForm {
    float f;
    double d;
    const char* floatText;
    const char* doubleText;
};

class JsonNumberTest : public ::testing::TestWithParam<NumberForm> {};

TEST_P(JsonNumberTest, FloatsAndDoublesUseTheGeneralForm) {
    const NumberForm& form = GetParam();
    EXPECT_EQ(JsonRW::DoJsonStr(TestJsonNumbers{form.f, form.d}),
              std::string("\n{\n    \"mFloat\" : ") + form.floatText +
                  ",\n    \"mDouble\" : " + form.doubleText + "\n}");
}

// The rows sit on both sides of the switch to an exponent. A float has 7 digits, so 1234567 is
// written out and 1e7, with eight, becomes 1E+07. A double has 15, so 123456789012345 stays plain
// with ".0" added and 1e15 becomes 1E+15 without it. At the small end 0.0001 is plain and 1e-5 is
// not. Negative zero keeps its sign.
INSTANTIATE_TEST_SUITE_P(
    Numbers, JsonNumberTest,
    ::testing::Values(NumberForm{2.0f, 2.0, "2", "2.0"}, NumberForm{1.6f, 1.6, "1.6", "1.6"},
                      NumberForm{0.1f, 0.1, "0.1", "0.1"}, NumberForm{1e7f, 1e15, "1E+07", "1E+15"},
                      NumberForm{1234567.0f, 123456789012345.0, "1234567", "123456789012345.0"},
                      NumberForm{0.0001f, 0.0001, "0.0001", "0.0001"},
                      NumberForm{1e-5f, 1e-5, "1E-05", "1E-05"},
                      NumberForm{-0.0f, -0.0, "-0", "-0.0"}));

// JSON has no form for these values. Each refusal logs two lines, first the fault with the
// member's type and then the type being written, and no half-finished text is returned.
TEST(JsonRWTest, NaNAndInfinityAreRefusedAndNothingIsWritten) {
    LogCapture log;
    EXPECT_EQ(JsonRW::DoJsonStr(TestJsonNumbers{std::numeric_limits<float>::quiet_NaN(), 0.0}), "");
    EXPECT_EQ(JsonRW::DoJsonStr(TestJsonNumbers{0.0f, std::numeric_limits<double>::infinity()}),
              "");
    EXPECT_EQ(log.errors(), (std::vector<std::string>{
                                "JSON writer: can't write NaN or infinity (type System.Single)",
                                "errorjson 数据序列化异常：TestJsonNumbers",
                                "JSON writer: can't write NaN or infinity (type System.Double)",
                                "errorjson 数据序列化异常：TestJsonNumbers"}));
}

TEST(JsonRWTest, NestingDeeperThan100IsRefusedNamingTheType) {
    LogCapture log;
    // The node and its list are two levels; 49 wraps and a last node nest exactly 100 deep.
    TestSaveNode fits;
    // Each pass puts the tree so far into the list of a new node by copy, which adds two levels.
    for (int i = 0; i < 49; ++i) {
        TestSaveNode parent;
        parent.mChildren.push_back(fits);
        fits = parent;
    }
    const std::string text = JsonRW::DoJsonStr(fits);
    EXPECT_FALSE(text.empty());
    // Text at the limit must also load again, or the writer could produce something its own reader
    // refuses.
    EXPECT_TRUE(JsonRW::DoJsonLoad<TestSaveNode>(text));
    EXPECT_TRUE(log.lines().empty());

    // One more wrap makes 102 levels. The error names the type, and the whole text is dropped
    // rather than cut at the limit.
    TestSaveNode tooDeep;
    tooDeep.mChildren.push_back(fits);
    EXPECT_EQ(JsonRW::DoJsonStr(tooDeep), "");
    EXPECT_EQ(log.errors(),
              (std::vector<std::string>{
                  "Max allowed object depth reached while trying to export from type TestSaveNode",
                  "errorjson 数据序列化异常：TestSaveNode"}));
}

TEST(JsonRWTest, DoJsonLoadBuildsListsAndObjects) {
    // One bad number fails the whole list: the good first row is not handed back on its own.
    const std::unique_ptr<std::vector<TestSaveItem>> rows =
        JsonRW::DoJsonLoad<std::vector<TestSaveItem>>(
            R"([{"mId": "a", "mCount": 1}, {"mId": "b", "mExtra": [1], "mCount": 5000000000.0}])");
    EXPECT_FALSE(rows);  // 5000000000.0 has a fraction part by form and does not fit an int

    // A member the type does not have is skipped with its value, and one missing from the text
    // keeps its default, so the second row has a count and no id.
    const auto table = JsonRW::DoJsonLoad<std::vector<TestSaveItem>>(
        R"([{"mId": "a", "mCount": 1}, {"mExtra": [1], "mCount": 2}])");
    ASSERT_TRUE(table);
    ASSERT_EQ(table->size(), 2u);
    EXPECT_EQ((*table)[1].mId, "");
    EXPECT_EQ((*table)[1].mCount, 2);

    // The type is chosen at run time, so the result is a pointer to void. Casting it back is valid
    // only for the type passed to the call.
    const std::shared_ptr<void> untyped =
        JsonRW::DoJsonLoad(R"({"mId": "z"})", engine::TypeOf<TestSaveItem>());
    ASSERT_TRUE(untyped);
    EXPECT_EQ(static_cast<TestSaveItem*>(untyped.get())->mId, "z");
}

// The fault goes out as a plain log line and not as an error. The caller learns of it through the
// null result.
TEST(JsonRWTest, DoJsonLoadFailureLogsTheTextAndTheFaultAndGivesNull) {
    LogCapture log;
    EXPECT_EQ(JsonRW::DoJsonLoad<TestSaveItem>(R"({"mCount": "x"})"), nullptr);
    EXPECT_EQ(
        log.lines(),
        (std::vector<testing_support::LoggedLine>{
            {engine::LogType::Log,
             "解析错误2：{\"mCount\": \"x\"} \n error:Can't assign value 'x' (type string) to "
             "type System.Int32 (at mCount)"}}));

    log.clear();
    EXPECT_EQ(JsonRW::DoJsonLoad<TestSaveItem>("{oops"), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].type, engine::LogType::Log);
    // The position and wording after this prefix belong to the JSON library, so they are not
    // compared.
    EXPECT_TRUE(log.lines()[0].message.starts_with(
        "解析错误2：{oops \n error:[json.exception.parse_error"));

    log.clear();
    EXPECT_EQ(JsonRW::DoJsonLoad<TestSaveItem>("null"), nullptr);
    EXPECT_EQ(JsonRW::DoJsonLoad<TestSaveItem>("[1]"), nullptr);
    EXPECT_EQ(log.lines().size(), 1u);  // the text of no object is no object, not a fault
}

TEST(JsonRWTest, CipherHelpersLeaveEmptyInputsAlone) {
    EXPECT_EQ(JsonRW::DoEncrypt("", "key"), "");
    EXPECT_EQ(JsonRW::DoEncrypt("data", ""), "data");
    EXPECT_EQ(JsonRW::DoDecrypt("data", ""), "data");
    const std::optional<std::string> cipher = JsonRW::DoEncrypt("data", "key");
    ASSERT_TRUE(cipher);
    // Without this check the round trip would also pass if both calls returned their input
    // unchanged.
    EXPECT_NE(*cipher, "data");
    // An empty optional never equals a string, so this also shows that deciphering succeeded.
    EXPECT_EQ(JsonRW::DoDecrypt(*cipher, "key"), "data");
}

TEST(JsonRWTest, ListsOfBoolAreWrittenAsTrueAndFalseAndReadBack) {
    // The outer braces build the struct and the inner ones the list. Repeated values in a pattern
    // that is not symmetric by count would show a lost or shifted element.
    const TestJsonToggles toggles{{true, false, false, true}};
    const std::string text = JsonRW::DoJsonStr(toggles);
    EXPECT_EQ(text,
              "\n{\n    \"mButtons\" : [\n        true,\n        false,\n        false,\n        "
              "true\n    ]\n}");
    const std::unique_ptr<TestJsonToggles> loaded = JsonRW::DoJsonLoad<TestJsonToggles>(text);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->mButtons, toggles.mButtons);
}

}  // namespace
