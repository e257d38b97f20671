/*
 * Checks how JsonReader fills reflected C++ objects from JSON text or a parsed tree. The tests
 * mostly set marker values in a target, read a small document, then look at the returned result,
 * the target's fields and the captured log. Together they pin down the number, null and kind
 * rules, the path and wording of errors, the difference between checking first and writing while
 * reading, and the nesting limit. Many expected values are the default member values set in
 * ReflectTestTypes.h, so changing a default there changes what these tests must expect.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "engine/reflect/JsonReader.h"
#include "tests/engine/reflect/ReflectTestTypes.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::JsonReader;
using engine::JsonReadErrorKind;
using engine::JsonReadOptions;
using engine::JsonReadResult;
using Json = nlohmann::ordered_json;
using reflect_tests::AllKinds;
using reflect_tests::Element;
using reflect_tests::Stats;

class JsonReaderTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so a test that wants to judge several reads
    // one by one has to clear the capture itself.
    testing_support::LogCapture log;
};

TEST_F(JsonReaderTest, FillsNestedStructsListsAndOrderedMaps) {
    AllKinds target;
    // Stale values go in first, so the checks below tell replacing from merging: the four nines
    // must give way to three numbers, and "old" must vanish.
    target.stats = {9, 9.0f};
    target.numbers = {9, 9, 9, 9};
    target.counts["old"] = 1;
    JsonReadResult result = JsonReader::ReadTextInto(target, R"({
        "stats": {"attack": 2},
        "numbers": [1, 2, 3],
        "statList": [{"attack": 4, "speed": 0.5}, {}],
        "counts": {"b": 1, "a": 2, "c": 3},
        "statMap": {"first": {"speed": 3}},
        "grid": [[1], [2, 3]],
        "triple": [5, 6, 7]
    })");
    // An ASSERT ends the test here, so the checks below never index into lists that a failed read
    // left unfilled.
    ASSERT_TRUE(result) << result.ErrorMessage();

    // A nested struct is rebuilt: the member the text leaves out gets its default again.
    EXPECT_EQ(target.stats.attack, 2);
    EXPECT_EQ(target.stats.speed, 1.5f);
    EXPECT_EQ(target.numbers, (std::vector<std::int32_t>{1, 2, 3}));
    ASSERT_EQ(target.statList.size(), 2u);
    EXPECT_EQ(target.statList[0].attack, 4);
    EXPECT_EQ(target.statList[0].speed, 0.5f);
    EXPECT_EQ(target.statList[1].attack, 1);
    std::vector<std::string> keys;
    for (const auto& [key, count] : target.counts)
        keys.push_back(key + "=" + std::to_string(count));
    // The order is that of the text, b, a, c, and not the sorted one. A leftover "old=1" would
    // also make this comparison fail.
    EXPECT_EQ(keys, (std::vector<std::string>{"b=1", "a=2", "c=3"}));
    // Find gives a pointer that the next checks dereference, so a missing key has to stop the
    // test.
    ASSERT_NE(target.statMap.Find("first"), nullptr);
    EXPECT_EQ(target.statMap.Find("first")->speed, 3.0f);
    EXPECT_EQ(target.statMap.Find("first")->attack, 1);
    EXPECT_EQ(target.grid, (std::vector<std::vector<std::int32_t>>{{1}, {2, 3}}));
    EXPECT_EQ(target.triple, (std::array<std::int16_t, 3>{5, 6, 7}));
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(JsonReaderTest, SkipsUnknownMembersAndKeepsMissingOnes) {
    AllKinds target;
    target.i32 = 1;
    // Names match by exact case: "Text" counts as unknown, so its number neither reaches the
    // string field text nor raises a kind error. The unknown "nothing" is passed over with all its
    // nested content, including the null.
    JsonReadResult result = JsonReader::ReadTextInto(
        target, R"({"nothing": {"deep": [1, {"x": null}]}, "i64": 4, "Text": 1})");
    ASSERT_TRUE(result) << result.ErrorMessage();
    EXPECT_EQ(target.i64, 4);
    // The target itself is not rebuilt, unlike a nested struct: i32 keeps the 1 set before the
    // read and does not return to 0.
    EXPECT_EQ(target.i32, 1);
    EXPECT_EQ(target.text, "keep");
}

// One member per case, read into a fresh AllKinds.
struct RuleCase {
    const char* json;
    // Empty means the read must succeed. Then holds gets called and must not be empty, since
    // calling an empty std::function throws.
    std::optional<JsonReadErrorKind> error;
    std::function<bool(const AllKinds&)> holds;
};

TEST_F(JsonReaderTest, FollowsTheNumberNullAndKindRules) {
    const auto kFits = JsonReadErrorKind::ValueDoesNotFit;
    const auto kNull = JsonReadErrorKind::NullToValueType;
    // Limits are tried on both sides where it matters: i8 takes 127 and -128 but refuses 128 and
    // -129. An enumeration given as a number is held to the range of its underlying type, not to
    // its enumerators: element accepts 3, which has no name, while 256 is too large for rank's
    // eight bits. A null inside a list follows the rule of the element type, so [1, null] fails
    // for integers.
    const RuleCase cases[] = {
        // Integers must fit the field's width.
        {R"({"i8": 127})", {}, [](const AllKinds& a) { return a.i8 == 127; }},
        {R"({"i8": -128})", {}, [](const AllKinds& a) { return a.i8 == -128; }},
        {R"({"i8": 128})", kFits, {}},
        {R"({"i8": -129})", kFits, {}},
        {R"({"u8": 255})", {}, [](const AllKinds& a) { return a.u8 == 255; }},
        {R"({"u8": -1})", kFits, {}},
        {R"({"i16": -32769})", kFits, {}},
        {R"({"u16": 65535})", {}, [](const AllKinds& a) { return a.u16 == 65535; }},
        {R"({"u32": 4294967295})", {}, [](const AllKinds& a) { return a.u32 == 4294967295u; }},
        {R"({"u32": 4294967296})", kFits, {}},
        {R"({"u32": -1})", kFits, {}},
        {R"({"i32": 2147483648})", kFits, {}},
        {R"({"i64": 5000000000})", {}, [](const AllKinds& a) { return a.i64 == 5000000000; }},
        {R"({"i64": 9223372036854775807})",
         {},
         [](const AllKinds& a) { return a.i64 == INT64_MAX; }},
        {R"({"i64": -9223372036854775808})",
         {},
         [](const AllKinds& a) { return a.i64 == INT64_MIN; }},
        {R"({"i64": 9223372036854775808})", kFits, {}},
        {R"({"u64": 18446744073709551615})",
         {},
         [](const AllKinds& a) { return a.u64 == UINT64_MAX; }},
        {R"({"u64": -1})", kFits, {}},
        // A fraction or an exponent only fits floating fields.
        {R"({"i32": 1.0})", kFits, {}},
        {R"({"i32": 1e2})", kFits, {}},
        {R"({"f": 3})", {}, [](const AllKinds& a) { return a.f == 3.0f; }},
        {R"({"f": 1.6})", {}, [](const AllKinds& a) { return a.f == 1.6f; }},
        {R"({"d": 0.1})", {}, [](const AllKinds& a) { return a.d == 0.1; }},
        {R"({"d": 5000000000})", {}, [](const AllKinds& a) { return a.d == 5e9; }},
        {R"({"f": 2.5e-3})", {}, [](const AllKinds& a) { return a.f == 2.5e-3f; }},
        // Other kinds must match.
        {R"({"i32": "5"})", kFits, {}},
        {R"({"flag": 1})", kFits, {}},
        {R"({"flag": true})", {}, [](const AllKinds& a) { return a.flag; }},
        {R"({"text": 5})", kFits, {}},
        {R"({"text": "héllo"})", {}, [](const AllKinds& a) { return a.text == "héllo"; }},
        {R"({"numbers": {}})", kFits, {}},
        {R"({"stats": [1]})", kFits, {}},
        {R"({"counts": [1]})", kFits, {}},
        // Enumerations: the integer value or the exact name.
        {R"({"element": 7})", {}, [](const AllKinds& a) { return a.element == Element::Earth; }},
        {R"({"element": 3})",
         {},
         [](const AllKinds& a) { return a.element == static_cast<Element>(3); }},
        {R"({"element": "Water"})",
         {},
         [](const AllKinds& a) { return a.element == Element::Water; }},
        {R"({"element": "water"})", kFits, {}},
        {R"({"element": 1.5})", kFits, {}},
        {R"({"rank": 256})", kFits, {}},
        // Fixed arrays need their exact length.
        {R"({"triple": [1, 2]})", kFits, {}},
        // null: an error for value kinds, the empty value for the others.
        {R"({"i32": null})", kNull, {}},
        {R"({"flag": null})", kNull, {}},
        {R"({"f": null})", kNull, {}},
        {R"({"element": null})", kNull, {}},
        {R"({"text": null})", {}, [](const AllKinds& a) { return a.text.empty(); }},
        {R"({"note": null})", {}, [](const AllKinds& a) { return !a.note.has_value(); }},
        {R"({"note": ""})", {}, [](const AllKinds& a) { return a.note == std::string(); }},
        {R"({"numbers": null})", {}, [](const AllKinds& a) { return a.numbers.empty(); }},
        {R"({"counts": null})", {}, [](const AllKinds& a) { return a.counts.empty(); }},
        {R"({"stats": null})", {}, [](const AllKinds& a) { return a.stats.attack == 1; }},
        {R"({"numbers": [1, null]})", kNull, {}},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.json);
        AllKinds target;
        // These markers differ from the defaults, so the null rows prove a reset: stats.attack
        // must go from 8 back to 1, and both containers from one entry to none.
        target.numbers = {8};
        target.counts["x"] = 8;
        target.stats.attack = 8;
        JsonReadResult result = JsonReader::ReadTextInto(target, c.json, {.logErrors = false});
        if (c.error) {
            // The next line dereferences error(), so a read that wrongly succeeds has to end the
            // test first.
            ASSERT_FALSE(result);
            EXPECT_EQ(result.error()->kind, *c.error) << result.ErrorMessage();
        } else {
            ASSERT_TRUE(result) << result.ErrorMessage();
            EXPECT_TRUE(c.holds(target));
        }
    }
    // With logErrors off, a failure shows only in the result: no row of the table may have logged
    // a line.
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(JsonReaderTest, NamesTheMemberPathOfAWrongValue) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Paths join members with dots, count list positions from 0 and put map keys in quotes. A
    // fault in the top value has no path, so the last message lacks the "(at ...)" part. In the
    // third row 40000 exceeds the 16-bit maximum of 32767.
    const Case cases[] = {
        {R"({"statList": [{"attack": 1}, {"attack": "x"}]})",
         "Can't assign value 'x' (type string) to type System.Int32 (at statList[1].attack)"},
        {R"({"statMap": {"a": {"speed": true}}})",
         "Can't assign value 'true' (type boolean) to type System.Single (at "
         "statMap[\"a\"].speed)"},
        {R"({"triple": [1, 2, 40000]})",
         "Can't assign value '40000' (type integer) to type System.Int16 (at triple[2])"},
        {R"({"grid": [[1], [2, 3.5]]})",
         "Can't assign value '3.5' (type number) to type System.Int32 (at grid[1][1])"},
        {R"({"stats": {"attack": null}})",
         "Can't assign null to an instance of type System.Int32 (at stats.attack)"},
        {R"([1])", "Can't assign value '[1]' (type array) to type reflect_tests.AllKinds"},
    };
    // Read once, writing as it goes, the reader finds the same fault at the same place.
    for (const bool checkFirst : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.json) + (checkFirst ? " checked first" : " read once"));
            // Without this, errors() would still hold the messages of earlier rounds, and the
            // comparison with a single message would fail from the second round on.
            log.clear();
            AllKinds target;
            JsonReadResult result =
                JsonReader::ReadTextInto(target, c.json, {.checkFirst = checkFirst});
            ASSERT_FALSE(result);
            EXPECT_EQ(result.ErrorMessage(), c.message);
            EXPECT_EQ(log.errors(), (std::vector<std::string>{c.message}));
        }
    }
}

TEST_F(JsonReaderTest, GivesTheErrorAsData) {
    AllKinds target;
    JsonReadResult result = JsonReader::ReadTextInto(target, R"({"statList": [{"attack": 1e3}]})");
    ASSERT_NE(result.error(), nullptr);
    EXPECT_EQ(result.error()->kind, JsonReadErrorKind::ValueDoesNotFit);
    EXPECT_EQ(result.error()->path, "statList[0].attack");
    EXPECT_EQ(result.error()->typeName, "System.Int32");
    // The value is the parsed number written out again, not the source text, so 1e3 appears as
    // 1000.0.
    EXPECT_EQ(result.error()->value, "1000.0");
    EXPECT_EQ(result.error()->valueKind, "number");
}

TEST_F(JsonReaderTest, ChangesNothingWhenTheReadFails) {
    AllKinds target;
    target.numbers = {8};
    // The fault, 300 for an 8-bit field, comes last on purpose: a reader that wrote as it went
    // would already have changed i32, numbers and text.
    JsonReadResult result = JsonReader::ReadTextInto(
        target, R"({"i32": 5, "numbers": [1, 2], "text": "new", "i8": 300})");
    ASSERT_FALSE(result);
    EXPECT_EQ(target.i32, 0);
    EXPECT_EQ(target.numbers, (std::vector<std::int32_t>{8}));
    EXPECT_EQ(target.text, "keep");
}

TEST_F(JsonReaderTest, ReadOnceKeepsWhatCameBeforeTheFaultAndStopsThere) {
    AllKinds target;
    target.numbers = {8};
    JsonReadResult result = JsonReader::ReadTextInto(
        target, R"({"i32": 5, "numbers": [1, 300000000000], "text": "new"})",
        {.logErrors = false, .checkFirst = false});
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error()->path, "numbers[1]");
    EXPECT_EQ(target.i32, 5);
    // The list already has both elements when the second one fails, so its size is 2 and not 1.
    // The member text comes after the fault and is never reached.
    EXPECT_EQ(target.numbers.size(), 2u);
    EXPECT_EQ(target.numbers[0], 1);
    EXPECT_EQ(target.text, "keep");
}

TEST_F(JsonReaderTest, ReportsTextThatIsNotJson) {
    AllKinds target;
    JsonReadResult result = JsonReader::ReadTextInto(target, R"({"i32": })");
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error()->kind, JsonReadErrorKind::Parse);
    EXPECT_FALSE(result.error()->detail.empty());
    ASSERT_EQ(log.errors().size(), 1u);
    // rfind with position 0 can match only at the start, so this tests the prefix and leaves the
    // rest of the message open.
    EXPECT_EQ(log.errors()[0].rfind("JSON parse error: ", 0), 0u) << log.errors()[0];
}

TEST_F(JsonReaderTest, LeavesAnObjectAsItIsForNull) {
    AllKinds target;
    target.i32 = 3;
    // Only a null at the top leaves the object alone; a null for the member stats resets that
    // struct to its defaults.
    ASSERT_TRUE(JsonReader::ReadTextInto(target, "null"));
    EXPECT_EQ(target.i32, 3);
}

TEST_F(JsonReaderTest, ReadsPublicFieldsOnlyIncludingStaticAndHidingOnes) {
    // Hero's constructors are private, so the object is made through its registered type and held
    // as a Unit, whose virtual destructor lets the pointer delete it properly.
    std::unique_ptr<reflect_tests::Unit> hero = engine::CreateInstance<reflect_tests::Unit>(
        *engine::TypeRegistry::Find("reflect_tests.Hero"));
    JsonReadResult result = JsonReader::ReadTextInto(
        *hero,
        R"({"mName": "read", "mLevel": 7, "mSpeed": 9, "mHidden": 9, "sCount": 4, "mTags": ["a"]})");
    ASSERT_TRUE(result) << result.ErrorMessage();
    engine::ObjectView view = engine::ObjectView::Of(*hero);
    EXPECT_EQ(hero->mName, "read");
    EXPECT_EQ(hero->mLevel, 1);  // the JSON member is the derived class's mLevel
    // The static type is Unit, so hero->mLevel names the base field. The view's type finds Hero's
    // own mLevel, which went from 100 to 7.
    EXPECT_EQ(*static_cast<std::int32_t*>(view.type->FindField("mLevel")->AddressIn(view)), 7);
    EXPECT_EQ(hero->Hidden(), 5);
    EXPECT_EQ(*static_cast<float*>(view.type->FindField("mSpeed")->AddressIn(view)), 2.0f);
    EXPECT_EQ(reflect_tests::Unit::sCount, 4);
    // The static outlives the hero, so it is set back to 0 for whatever test runs next.
    reflect_tests::Unit::sCount = 0;
}

// A chain of TreeNode objects and their "children" arrays holding `containers` objects and
// arrays in all.
Json Chain(int containers) {
    Json node = {{"value", containers}};
    // Each step adds an object and its array, two containers. Chain(4) is object, array, object,
    // empty array; an odd count ends in an object without "children", as Chain(1) does.
    if (containers >= 2)
        node["children"] = containers == 2 ? Json::array() : Json::array({Chain(containers - 2)});
    return node;
}

TEST_F(JsonReaderTest, RefusesNestingDeeperThanTheLimit) {
    reflect_tests::TreeNode tree;
    ASSERT_TRUE(JsonReader::ReadInto(tree, Chain(100)));
    EXPECT_EQ(tree.value, 100);
    ASSERT_EQ(tree.children.size(), 1u);

    reflect_tests::TreeNode deep;
    // One container more than the 100 accepted above. Number 101 is an object, so the error names
    // TreeNode and not the list type.
    JsonReadResult result = JsonReader::ReadInto(deep, Chain(101));
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error()->kind, JsonReadErrorKind::DepthLimit);
    EXPECT_EQ(result.error()->typeName, "reflect_tests.TreeNode");
    EXPECT_TRUE(deep.children.empty());

    // Here the fourth container is the inner array, so the error names the list type and the path
    // ends in "children".
    JsonReadResult limited =
        JsonReader::ReadInto(deep, Chain(4), {.maxDepth = 3, .logErrors = false});
    ASSERT_FALSE(limited);
    EXPECT_EQ(limited.ErrorMessage(),
              "Max allowed object depth reached while trying to import into type "
              "List<reflect_tests.TreeNode> "
              "(at children[0].children)");
}

TEST_F(JsonReaderTest, ReadsValuesOfEveryKindAtTheTop) {
    // The target can be a bare list or enumeration, with no struct around it; the old 9 must not
    // survive.
    std::vector<std::int32_t> list{9};
    ASSERT_TRUE(JsonReader::ReadTextInto(list, "[1, 2]"));
    EXPECT_EQ(list, (std::vector<std::int32_t>{1, 2}));
    Element element = Element::Fire;
    ASSERT_TRUE(JsonReader::ReadTextInto(element, R"("Earth")"));
    EXPECT_EQ(element, Element::Earth);
}

TEST_F(JsonReaderTest, BuildsANewObject) {
    JsonReadResult result;
    std::unique_ptr<Stats> stats = JsonReader::Build<Stats>(Json{{"attack", 3}}, &result);
    ASSERT_NE(stats, nullptr);
    EXPECT_TRUE(result);
    EXPECT_EQ(stats->attack, 3);
    EXPECT_EQ(stats->speed, 1.5f);

    // The same result object is passed again: it held a success and must now carry the new error,
    // while the returned pointer is null.
    EXPECT_EQ(JsonReader::Build<Stats>(Json{{"attack", "x"}}, &result, {.logErrors = false}),
              nullptr);
    EXPECT_EQ(result.error()->path, "attack");
}

}  // namespace
