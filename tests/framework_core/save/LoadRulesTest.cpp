// How a stored text is copied back onto the live records.

#include <gtest/gtest.h>

#include <functional>

#include "engine/prefs/PlayerPrefs.h"
#include "tests/framework_core/save/SaveFixture.h"
#include "tests/framework_core/save/SaveTestTypes.h"

namespace {

using engine::PlayerPrefs;

// Each LoadCase stores a JSON text under one save name, loads it into three freshly initialized
// records, and checks both what the records hold and exactly which errors were logged. A member
// that cannot be converted keeps its earlier value while the rest of its record still loads, and
// any such refusal also leaves a copy of the whole text under the kept-aside key. The
// RegistrationTest cases then cover the container around that: when records exist, what saving
// returns and stores, and what counts as a usable stored text. In all of them, types are
// registered first, Initialization() creates the records, and only then can a load fill them.
constexpr const char* kKeptAside = "TestSC_Rules.unreadable-20260304-050607";

// The mRoot value of a TestSave_Deep record such that the whole stored text nests `levels`
// objects and arrays deep (the stored object and the record are the first two).
std::string NestedRoot(int levels) {
    // Levels 1 and 2 are the stored object and the record, so only the rest is built here. Each
    // loop pass adds an object and its array, two levels at a time, and the innermost piece
    // supplies the last one or two. For 100, 98 remain: 48 passes use 96 and {"mChildren":[]} adds
    // 2. For 101, 99 remain: 49 passes use 98 and {} adds 1. The smallest depth that comes out
    // exact is 3, because {} is always emitted.
    int remaining = levels - 2;
    std::string open;
    std::string close;
    while (remaining > 2) {
        open += R"({"mChildren":[)";
        // Closers go in front so that they mirror the openers; every pass closes the array before
        // the object that holds it.
        close = "]}" + close;
        remaining -= 2;
    }
    return open + (remaining == 2 ? R"({"mChildren":[]})" : "{}") + close;
}

// One row of the table. An empty `errors` is itself a claim: nothing may be logged as an error and
// no copy may be kept aside.
struct LoadCase {
    // Becomes the test name suffix, so it has to be unique among the rows and made of letters and
    // digits.
    const char* name;
    std::string stored;
    std::function<void(TestSave_Player&, TestSave_Bag&, TestSave_Deep&)> check;
    std::vector<std::string> errors;  // besides the kept-aside line
};

// The fixture already brings the gtest base class, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class LoadRulesTest : public save_testing::SaveFixture,
                      public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadRulesTest, CopiesTheStoredTextOntoTheRecords) {
    const LoadCase& rule = GetParam();
    // The text has to be stored before loadFromLocal(), which reads it by the container's name,
    // the same string as this key.
    PlayerPrefs::SetString("TestSC_Rules", rule.stored);
    GameSaveContainer container("TestSC_Rules");
    container.RegisterSaveRecord<TestSave_Player>();
    container.RegisterSaveRecord<TestSave_Bag>();
    container.RegisterSaveRecord<TestSave_Deep>();
    container.Initialization();

    container.loadFromLocal();

    rule.check(*container.GetOneSaveRecord<TestSave_Player>(),
               *container.GetOneSaveRecord<TestSave_Bag>(),
               *container.GetOneSaveRecord<TestSave_Deep>());
    std::vector<std::string> errors = rule.errors;
    // A single refused member is enough to have the text kept, and the line about it comes after
    // the refusals, so it is appended last. The kept copy must equal the stored text exactly,
    // including the parts that did load.
    if (!errors.empty()) {
        errors.push_back(std::string("GameSaveContainer: the save \"TestSC_Rules\" could not be "
                                     "read whole; its text is kept under \"") +
                         kKeptAside + "\"");
        EXPECT_EQ(PlayerPrefs::GetString(kKeptAside), rule.stored);
    } else {
        EXPECT_FALSE(PlayerPrefs::HasKey(kKeptAside));
    }
    // Compares the whole list, so an extra, missing or reordered line fails the case, as does any
    // error in a row that expects none.
    EXPECT_EQ(log_.errors(), errors);
}

// Takes the bare member list without braces: "mGold": 7 becomes {"TestSave_Player": {"mGold": 7}}.
std::string Player(const std::string& members) {
    return R"({"TestSave_Player": {)" + members + "}}";
}

INSTANTIATE_TEST_SUITE_P(
    Rules, LoadRulesTest,
    ::testing::Values(
        LoadCase{"UnknownMemberSkippedWithItsValue",
                 Player(R"("mGone": {"a": [1, {"b": null}]}, "mGold": 7)"),
                 [](TestSave_Player& p, TestSave_Bag&, TestSave_Deep&) {
                     // The skipped value nests objects and an array, so reading mGold correctly
                     // proves that the skip ended at the matching brace.
                     EXPECT_EQ(p.mGold, 7);
                     EXPECT_EQ(p.loadsAfter, 1);
                 },
                 {}},
        LoadCase{"AbsentMemberKeepsItsFreshValue",
                 Player(R"("mGold": 7)"),
                 [](TestSave_Player& p, TestSave_Bag&, TestSave_Deep&) {
                     EXPECT_EQ(p.mName, "勇者");
                     EXPECT_EQ(p.mRate, 1.6f);
                     EXPECT_EQ(p.mBest.mId, "sword");
                 },
                 {}},
        LoadCase{"NestedObjectRebuiltFromItsConstructor",
                 Player(R"("mBest": {"mCount": 9})"),
                 [](TestSave_Player& p, TestSave_Bag&, TestSave_Deep&) {
                     // The nested object is built new and then filled, so a member missing from
                     // its text takes the constructor's value instead of what the record's own
                     // initialization had put there. Members directly on the record behave
                     // differently: absent ones keep their fresh value.
                     EXPECT_EQ(p.mBest.mId, "");  // not the fresh "sword"
                     EXPECT_EQ(p.mBest.mCount, 9);
                 },
                 {}},
        LoadCase{"RecordAbsentFromTheTextStaysFresh",
                 R"({"TestSave_Bag": {"mSorted": false}})",
                 [](TestSave_Player& p, TestSave_Bag& b, TestSave_Deep& d) {
                     // A record the text does not name gets no after-load hook either, so
                     // loadsAfter tells "not in the text" from "loaded without changes".
                     EXPECT_EQ(p.loadsAfter, 0);
                     EXPECT_EQ(d.loadsAfter, 0);
                     EXPECT_EQ(p.mGold, 5000000000);
                     EXPECT_FALSE(b.mSorted);
                     EXPECT_EQ(b.loadsAfter, 1);
                 },
                 {}},
        LoadCase{"UnregisteredRecordIgnored",
                 R"({"GameSave_Gone": {"mGold": 1}, "TestSave_Player": {"mGold": 8}})",
                 [](TestSave_Player& p, TestSave_Bag&, TestSave_Deep&) { EXPECT_EQ(p.mGold, 8); },
                 {}},
        LoadCase{"RecordStoredAsNullLeftAsItIs",
                 R"({"TestSave_Player": null})",
                 [](TestSave_Player& p, TestSave_Bag&, TestSave_Deep&) {
                     // Null leaves the members alone and logs nothing, yet the record counts as
                     // loaded: its after-load hook still runs, unlike for an absent record.
                     EXPECT_EQ(p.mGold, 5000000000);
                     EXPECT_EQ(p.loadsAfter, 1);
                 },
                 {}},
        LoadCase{"EnumByInteger",
                 Player(R"("mRank": 1)"),
                 [](TestSave_Player& p, TestSave_Bag&, TestSave_Deep&) {
                     EXPECT_EQ(p.mRank, eTestRank::Mid);
                 },
                 {}},
        LoadCase{"EnumByName",
                 Player(R"("mRank": "Low")"),
                 [](TestSave_Player& p, TestSave_Bag&, TestSave_Deep&) {
                     EXPECT_EQ(p.mRank, eTestRank::Low);
                 },
                 {}},
        LoadCase{"NullIntoAReferenceMember",
                 Player(R"("mGuild": null, "mName": null)"),
                 [](TestSave_Player& p, TestSave_Bag&, TestSave_Deep&) {
                     // Null is a valid value for these two and logs no error: the optional is
                     // emptied, and the string becomes empty instead of keeping its fresh name.
                     EXPECT_EQ(p.mGuild, std::nullopt);
                     EXPECT_EQ(p.mName, "");
                 },
                 {}},
        LoadCase{"NullIntoAValueTypeSkipsThatMemberOnly",
                 Player(R"("mGold": null, "mRate": 3.5)"),
                 [](TestSave_Player& p, TestSave_Bag&, TestSave_Deep&) {
                     // A number cannot hold null, so the member is refused and keeps its fresh
                     // value; mRate, which follows it, and the after-load hook are unaffected.
                     EXPECT_EQ(p.mGold, 5000000000);
                     EXPECT_EQ(p.mRate, 3.5f);
                     EXPECT_EQ(p.loadsAfter, 1);
                 },
                 {"Can't assign null to an instance of type System.Int64 (at mGold)"}},
        LoadCase{"WrongKindsSkipThoseMembersOnly",
                 Player(R"("mSpeed": "fast", "mGold": 1.5, "mName": 5, "mRank": "Top",)"
                        R"( "mBest": [], "mRate": 4)"),
                 [](TestSave_Player& p, TestSave_Bag&, TestSave_Deep&) {
                     // Five refusals in one record, logged in the order of the text, and mRate
                     // after them still loads. The integer 4 is accepted for a float, while 1.5 is
                     // refused for a 64-bit integer instead of being rounded. An unknown enum name
                     // and an array in place of an object also leave the old value.
                     EXPECT_EQ(p.mSpeed, 2.0f);
                     EXPECT_EQ(p.mGold, 5000000000);
                     EXPECT_EQ(p.mName, "勇者");
                     EXPECT_EQ(p.mRank, eTestRank::High);
                     EXPECT_EQ(p.mBest.mId, "sword");
                     EXPECT_EQ(p.mRate, 4.0f);
                 },
                 {"Can't assign value 'fast' (type string) to type System.Single (at mSpeed)",
                  "Can't assign value '1.5' (type number) to type System.Int64 (at mGold)",
                  "Can't assign value '5' (type integer) to type System.String (at mName)",
                  "Can't assign value 'Top' (type string) to type eTestRank (at mRank)",
                  "Can't assign value '[]' (type array) to type TestSaveItem (at mBest)"}},
        LoadCase{"ListElementOfTheWrongKindSkipsTheWholeList",
                 R"({"TestSave_Bag": {"mSlots": [4, "x"], "mSorted": false}})",
                 [](TestSave_Player&, TestSave_Bag& b, TestSave_Deep&) {
                     // The valid 4 before the bad element is dropped as well: the list is replaced
                     // whole or not at all, so no shortened or shifted list can appear.
                     EXPECT_EQ(b.mSlots, (std::vector<int>{1, 2, 3}));
                     EXPECT_FALSE(b.mSorted);
                 },
                 {"Can't assign value 'x' (type string) to type System.Int32 (at mSlots[1])"}},
        LoadCase{"APartOfANestedRecordCostsOnlyThatPart",
                 Player(R"("mBest": {"mId": "axe", "mCount": "many"}, "mGold": 3)"),
                 [](TestSave_Player& p, TestSave_Bag&, TestSave_Deep&) {
                     // Only a bad value inside the object is lost here; the object itself is still
                     // replaced, so mCount falls back to the constructor's value and not to the
                     // count in the fresh record.
                     EXPECT_EQ(p.mBest.mId, "axe");
                     EXPECT_EQ(p.mBest.mCount, 0);  // a new TestSaveItem's value
                     EXPECT_EQ(p.mGold, 3);
                 },
                 {"Can't assign value 'many' (type string) to type System.Int32 (at "
                  "mBest.mCount)"}},
        LoadCase{"ABadPartOfOneListElementKeepsEveryElementInItsPlace",
                 R"({"TestSave_Bag": {"mItems": [{"mId": "a", "mCount": 1},)"
                 R"( {"mId": 7, "mCount": 2}, {"mId": "c", "mCount": 3}]}})",
                 [](TestSave_Player&, TestSave_Bag& b, TestSave_Deep&) {
                     // Unlike a list of plain numbers, a list of objects survives a bad part:
                     // element 1 stays at its index with an empty mId and its own mCount. The size
                     // is asserted because the lines below index into the list.
                     ASSERT_EQ(b.mItems.size(), 3u);
                     EXPECT_EQ(b.mItems[0].mId, "a");
                     EXPECT_EQ(b.mItems[1].mId, "");
                     EXPECT_EQ(b.mItems[1].mCount, 2);
                     EXPECT_EQ(b.mItems[2].mId, "c");
                     EXPECT_EQ(b.mItems[2].mCount, 3);
                 },
                 {"Can't assign value '7' (type integer) to type System.String (at "
                  "mItems[1].mId)"}},
        LoadCase{"ABadMapEntryCostsOnlyThatEntry",
                 R"({"TestSave_Bag": {"mMarks": {"new": 2, "bad": "x", "old": 4}}})",
                 [](TestSave_Player&, TestSave_Bag& b, TestSave_Deep&) {
                     // With two entries in total and both "new" and "old" found, "bad" cannot have
                     // been added in any form, not even with a zero value.
                     EXPECT_EQ(b.mMarks.size(), 2u);
                     EXPECT_EQ(*b.mMarks.Find("new"), 2);
                     EXPECT_EQ(*b.mMarks.Find("old"), 4);
                 },
                 {"Can't assign value 'x' (type string) to type System.Int32 (at "
                  "mMarks[\"bad\"])"}},
        LoadCase{"RecordStoredAsANonObject",
                 R"({"TestSave_Player": 5, "TestSave_Bag": {"mSorted": false}})",
                 [](TestSave_Player& p, TestSave_Bag& b, TestSave_Deep&) {
                     // A record that is neither an object nor null is refused whole: no after-load
                     // hook runs, and the message carries no "(at ...)" part because no member is
                     // involved. The next record still loads.
                     EXPECT_EQ(p.loadsAfter, 0);
                     EXPECT_FALSE(b.mSorted);
                 },
                 {"Can't assign value '5' (type integer) to type TestSave_Player"}},
        LoadCase{"NestingOf100Loads",
                 R"({"TestSave_Deep": {"mRoot": )" + NestedRoot(100) + R"(, "mLevel": 5}})",
                 [](TestSave_Player&, TestSave_Bag&, TestSave_Deep& d) {
                     // mLevel comes after mRoot in the text, so its value shows that the reader
                     // got through the deep member and carried on.
                     EXPECT_EQ(d.mLevel, 5);
                     EXPECT_EQ(d.mRoot.mChildren.size(), 1u);
                 },
                 {}},
        LoadCase{"NestingOf101IsRefusedForThatMember",
                 R"({"TestSave_Deep": {"mRoot": )" + NestedRoot(101) + R"(, "mLevel": 5}})",
                 [](TestSave_Player&, TestSave_Bag&, TestSave_Deep& d) {
                     // One level too many costs the whole of mRoot, not just its innermost node,
                     // while mLevel after it still loads.
                     EXPECT_EQ(d.mLevel, 5);
                     EXPECT_TRUE(d.mRoot.mChildren.empty());
                 },
                 {"Max allowed object depth reached while trying to import into type "
                  "TestSaveNode (at mRoot" +
                  [] {
                      std::string path;
                      // mRoot is level 3 and each ".mChildren[0]" goes two levels deeper, so 49 of
                      // them name the node at 3 + 98 = 101, the first one past the limit.
                      for (int i = 0; i < 49; ++i) path += ".mChildren[0]";
                      return path;
                  }() +
                  ")"}}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

class RegistrationTest : public save_testing::SaveFixture {};

TEST_F(RegistrationTest, DuplicateRegistrationIsRefusedAndTheFirstStays) {
    GameSaveContainer container("TestSC_Rules");
    container.RegisterSaveRecord<TestSave_Player>();
    container.RegisterSaveRecord<TestSave_Player>();
    EXPECT_EQ(log_.errors(), std::vector<std::string>{"The Stage Have Exist!Can,t Register!"});

    container.Initialization();
    const std::string text = container.getSaveString();
    // The first and last occurrence being at the same position means that the name is in the text
    // exactly once.
    EXPECT_EQ(text.find("TestSave_Player"), text.rfind("TestSave_Player"));
}

TEST_F(RegistrationTest, RecordsExistAfterInitializationOnly) {
    GameSaveContainer container("TestSC_Rules");
    container.RegisterSaveRecord<TestSave_Player>();
    // Registering only notes the type; asking for the record before Initialization() gives a null
    // pointer, which callers have to expect.
    EXPECT_EQ(container.GetOneSaveRecord<TestSave_Player>(), nullptr);
    EXPECT_FALSE(container.hasData<TestSave_Player>());

    container.Initialization();
    TestSave_Player* player = container.GetOneSaveRecord<TestSave_Player>();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->initializations, 1);
    EXPECT_EQ(player->parent, &container);
    // Lookup by runtime type and by template argument must give the same object, not an equal
    // copy. A type that was never registered gives null.
    EXPECT_EQ(container.GetOneSaveRecord(engine::TypeOf<TestSave_Player>()), player);
    EXPECT_EQ(container.GetOneSaveRecord<TestSave_Bag>(), nullptr);
    EXPECT_EQ(container.saveName(), "TestSC_Rules");

    // Drops the records but not the registrations, so another Initialization() creates them again.
    // Pointers taken earlier, such as `player`, must not be used after this.
    container.ClearInstaceData();
    EXPECT_EQ(container.GetOneSaveRecord<TestSave_Player>(), nullptr);
    container.Initialization();  // registrations stay
    EXPECT_NE(container.GetOneSaveRecord<TestSave_Player>(), nullptr);

    // Goes further than ClearInstaceData(): the registrations are gone too, so Initialization()
    // has nothing to create.
    container.DeleteAllData();
    container.Initialization();
    EXPECT_EQ(container.GetOneSaveRecord<TestSave_Player>(), nullptr);
}

TEST_F(RegistrationTest, SaveCallsTheHooksAndStoresWhatItReturns) {
    GameSaveContainer container("TestSC_Rules");
    container.RegisterSaveRecord<TestSave_Player>();
    container.RegisterSaveRecord<TestSave_Bag>();
    container.Initialization();

    // Both calls give the same text, but the counters below are 1 after the two of them, so just
    // one of the calls runs the before-save hook.
    EXPECT_EQ(container.getSaveString(), container.save());
    EXPECT_EQ(container.GetOneSaveRecord<TestSave_Player>()->savesBefore, 1);
    EXPECT_EQ(container.GetOneSaveRecord<TestSave_Bag>()->savesBefore, 1);
    Restart();
    EXPECT_EQ(PlayerPrefs::GetString("TestSC_Rules"), container.getSaveString());
}

TEST_F(RegistrationTest, NothingStoredLoadsNothing) {
    GameSaveContainer container("TestSC_Rules");
    container.RegisterSaveRecord<TestSave_Player>();
    container.Initialization();

    container.loadFromLocal();

    EXPECT_EQ(container.GetOneSaveRecord<TestSave_Player>()->loadsAfter, 0);
    // The complete message list is compared: an absent save is an ordinary start that logs its one
    // progress line and no error.
    EXPECT_EQ(log_.messages(), std::vector<std::string>{"加载本地数据"});
    EXPECT_EQ(container.getLocalSaveStr(), "");
    EXPECT_FALSE(container.hasLocalSave());
    // Having the key is not enough: an empty text and one that does not parse both count as no
    // save, while an empty object counts as one.
    PlayerPrefs::SetString("TestSC_Rules", "");
    EXPECT_FALSE(container.hasLocalSave());
    PlayerPrefs::SetString("TestSC_Rules", "{}");
    EXPECT_TRUE(container.hasLocalSave());
    PlayerPrefs::SetString("TestSC_Rules", "{");
    EXPECT_FALSE(container.hasLocalSave());
}

TEST_F(RegistrationTest, LoadFromStrAnswersWhetherTheTextParsed) {
    GameSaveContainer container("TestSC_Rules");
    container.RegisterSaveRecord<TestSave_Player>();
    container.Initialization();

    EXPECT_TRUE(container.loadFromStr(R"({"TestSave_Player": {"mGold": 3}})"));
    EXPECT_EQ(container.GetOneSaveRecord<TestSave_Player>()->mGold, 3);
    // A refused member does not turn the answer to false; the text was still usable and mRate was
    // loaded from it.
    EXPECT_TRUE(container.loadFromStr(R"({"TestSave_Player": {"mGold": "x", "mRate": 9}})"));
    EXPECT_EQ(container.GetOneSaveRecord<TestSave_Player>()->mRate, 9.0f);
    // The root has to be an object. "null" and "[1]" are valid JSON and are still answered with
    // false, just like the broken "{".
    EXPECT_FALSE(container.loadFromStr("{"));
    EXPECT_FALSE(container.loadFromStr("null"));
    EXPECT_FALSE(container.loadFromStr("[1]"));
    // The given text is the caller's: nothing is kept aside.
    EXPECT_FALSE(PlayerPrefs::HasKey(kKeptAside));
}

}  // namespace
