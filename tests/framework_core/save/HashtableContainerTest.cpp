/*
 * Tests a save container that holds a free-form table of keys and values in place of registered
 * records. Values go in through setData, with an optional second key for a sub-table, come out
 * through getData converted to the asked type, and save writes the whole table as JSON text to
 * PlayerPrefs under the box's name. Several tests share Fill, whose insertion order is visible in
 * the stored text. Where a test is about the stored state, it saves first, restarts the fixture
 * and reads with a new box.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "framework/core/save/GameSaveContainerHashtable.h"
#include "tests/framework_core/save/SaveFixture.h"

namespace save_testing {
namespace {

using Lines = std::vector<std::string>;
using Box = GameSaveContainerHashtable;

class HashtableContainer : public SaveFixture {};

// A table with every kind of value, nested, in an order that is not sorted.
void Fill(Box& box) {
    box.setData("zeta", 5);
    box.setData("alpha", std::int64_t{9000000000});
    box.setData("ratio", 0.25f);
    box.setData("name", "铁匠 \"A\"");
    box.setData("on", true);
    box.setData("nothing", HashValue());
    box.setData("list", HashValue::List{1, "two", HashValue::List{3.5}});
    // The first call with two keys creates the sub-table and the second adds to it, so both land
    // under one "flags" entry.
    box.setData("flags", "tutorial", true);
    box.setData("flags", "level", 3);
}

TEST_F(HashtableContainer, StoredFormKeepsInsertionOrderAndTheSaveLayout) {
    Box box("GameSC_Box");
    Fill(box);
    const std::string text = box.save();
    // Names are padded to the longest one so far in their own table. "name" gets one extra space
    // because "alpha" has five letters, and "nothing" widens the entries after it to seven. The
    // sub-table starts again from zero, so "level" is padded to "tutorial" and not to the names
    // outside.
    EXPECT_EQ(text,
              "\n{\n"
              "    \"zeta\" : 5,\n"
              "    \"alpha\" : 9000000000,\n"
              "    \"ratio\" : 0.25,\n"
              "    \"name\"  : \"\\u94C1\\u5320 \\\"A\\\"\",\n"
              "    \"on\"    : true,\n"
              "    \"nothing\" : null,\n"
              "    \"list\"    : [\n"
              "        1,\n"
              "        \"two\",\n"
              "        [\n"
              "            3.5\n"
              "        ]\n"
              "    ],\n"
              "    \"flags\"   : {\n"
              "        \"tutorial\" : true,\n"
              "        \"level\"    : 3\n"
              "    }\n"
              "}");
    EXPECT_EQ(engine::PlayerPrefs::GetString("GameSC_Box", ""), text);
}

TEST_F(HashtableContainer, ARoundTripThroughTheStoreKeepsSubTablesListsAndOrder) {
    Box written("GameSC_Box");
    Fill(written);
    written.save();
    Restart();

    Box read("GameSC_Box");
    EXPECT_TRUE(read.hasLocalSave());
    read.load();
    Lines keys;
    for (const auto& [key, value] : read.data().Entries()) keys.push_back(key);
    EXPECT_EQ(keys, (Lines{"zeta", "alpha", "ratio", "name", "on", "nothing", "list", "flags"}));
    EXPECT_EQ(read.getData<std::int32_t>("zeta", 0), 5);
    EXPECT_EQ(read.getData<std::int64_t>("alpha", 0), 9000000000);
    EXPECT_EQ(read.getData<float>("ratio", 0.0f), 0.25f);
    EXPECT_EQ(read.getData<std::string>("name", ""), "铁匠 \"A\"");
    EXPECT_TRUE(read.getData<bool>("on", false));
    // A null value is present as a key but has nothing to convert, so hasData answers true while
    // getData falls back to the default.
    EXPECT_TRUE(read.hasData("nothing"));
    EXPECT_EQ(read.getData<std::int32_t>("nothing", 7), 7);
    EXPECT_EQ(read.getData<HashValue::List>("list", {}),
              (HashValue::List{1, "two", HashValue::List{3.5}}));
    EXPECT_TRUE(read.hasData("flags", "tutorial"));
    EXPECT_EQ(read.getData<std::int32_t>("flags", "level", 0), 3);
    // Written again, the text is the same.
    EXPECT_EQ(read.getSaveString(), written.getSaveString());
}

TEST_F(HashtableContainer, ValuesConvertToTheAskedTypeOrAnswerTheDefault) {
    Box box("GameSC_Box");
    box.setData("five", 5);
    box.setData("text", "12");
    box.setData("word", "abc");
    // 2 to the 40th is 1099511627776, far above the int32 limit of 2147483647. The read below has
    // to answer the default and not a cut-off number.
    box.setData("big", std::int64_t{1} << 40);
    box.setData("half", 2.5);
    box.setData("list", HashValue::List{1});
    box.setData("flags", "on", true);

    EXPECT_EQ(box.getData<std::int64_t>("five", 0), 5);
    EXPECT_EQ(box.getData<std::string>("five", ""), "5");
    EXPECT_EQ(box.getData<double>("five", 0.0), 5.0);
    EXPECT_EQ(box.getData<std::int32_t>("text", 0), 12);
    EXPECT_EQ(box.getData<std::int32_t>("word", -1), -1);
    EXPECT_EQ(box.getData<std::int32_t>("big", -1), -1);  // out of range
    EXPECT_EQ(box.getData<std::int32_t>("half", 0), 2);   // halves to even
    EXPECT_EQ(box.getData<std::string>("half", ""), "2.5");
    // Lists and tables have no scalar form, so they too answer the default, even a list with a
    // single number in it.
    EXPECT_EQ(box.getData<std::int32_t>("list", -1), -1);
    EXPECT_EQ(box.getData<std::int32_t>("flags", -1), -1);
    EXPECT_EQ(box.getData<std::int32_t>("absent", 8), 8);
    // Asking for a sub-key of a scalar changes nothing: unlike setData with two keys, the read
    // does not turn the value into a table.
    EXPECT_EQ(box.getData<std::int32_t>("five", "sub", 4), 4);  // no sub-table there
    EXPECT_FALSE(box.hasData("five", "sub"));
    EXPECT_EQ(box.getData<std::string>("flags", "on", ""), "True");
}

TEST_F(HashtableContainer, SubKeysReplaceAScalarAndTheEmptyKeyEmptiesTheTable) {
    Box box("GameSC_Box");
    box.setData("k", 1);
    // The scalar 1 is lost here: "k" becomes a new table with one entry. The next such call finds
    // a table and keeps what is in it, giving two.
    box.setData("k", "sub", 2);
    ASSERT_TRUE(box.data().Get("k")->table());
    EXPECT_EQ(box.data().Get("k")->table()->Count(), 1u);
    box.setData("k", "more", 3);
    EXPECT_EQ(box.data().Get("k")->table()->Count(), 2u);
    box.delData("k", "sub");
    EXPECT_FALSE(box.hasData("k", "sub"));
    // Deleting below or at a key that does not exist must neither fail nor create the key.
    box.delData("absent", "sub");  // nothing
    box.delData("absent");

    box.setData("other", 1);
    box.delData("");
    EXPECT_EQ(box.data().Count(), 0u);
}

TEST_F(HashtableContainer, UnreadableOrMissingTextsLeaveAnEmptyTable) {
    Box box("GameSC_Box");
    box.setData("kept", 1);
    log_.clear();
    // A failed read empties the box and does not keep the earlier content, so "kept" is gone
    // afterwards.
    EXPECT_FALSE(box.loadFromStr("{ not json"));
    EXPECT_EQ(box.data().Count(), 0u);
    ASSERT_EQ(log_.messages().size(), 1u);
    EXPECT_TRUE(log_.messages()[0].starts_with("解析错误2：{ not json \n error:"));

    // Valid JSON is not enough: the outermost value has to be an object.
    EXPECT_FALSE(box.loadFromStr("[1, 2]"));  // a list is no table
    EXPECT_TRUE(box.loadFromStr("{}"));

    // Reading from a string fills the table in memory alone and stores nothing.
    EXPECT_FALSE(box.hasLocalSave());
    box.load();  // nothing stored
    EXPECT_EQ(box.data().Count(), 0u);
    box.setData("x", 1);
    box.save();
    EXPECT_TRUE(box.hasLocalSave());
    // Clears both sides, the stored text and the table in memory.
    box.DeleteAllData();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("GameSC_Box"));
    EXPECT_EQ(box.data().Count(), 0u);
}

TEST_F(HashtableContainer, ATableThatHoldsItselfIsNeverStored) {
    Box box("GameSC_Box");
    box.setData("loop", HashValue(HashtablePtr()));  // null: an empty value
    EXPECT_TRUE(box.data().Get("loop")->isNull());
    // The null value set above is replaced by a real table here, and the pointer stays shared with
    // the box.
    HashtablePtr inner = box.data().SubTable("loop");
    // The table now contains itself, so a writer that simply followed the values would never reach
    // an end.
    inner->Set("self", HashValue(inner));
    log_.clear();
    EXPECT_EQ(box.save(), "");
    // The failed save must not leave a partial text behind, so the key stays unset.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("GameSC_Box"));
    EXPECT_FALSE(log_.errors().empty());
    inner->Remove("self");  // frees the cycle
}

TEST_F(HashtableContainer, SyncCopiesSubTablesOneLevelDeep) {
    HashtablePtr source = Hashtable::Create();
    source->Set("n", 1);
    source->SubTable("sub")->Set("a", 2);
    HashtablePtr copy = Box::SyncHashtableFromOther(*source);
    EXPECT_EQ(copy->Entries().size(), 2u);
    // Different pointers show that the sub-table was copied and not shared, so changing one side
    // leaves the other's entries as they were.
    EXPECT_NE(copy->Get("sub")->table(), source->Get("sub")->table());
    EXPECT_EQ(Box::getData<std::int32_t>(*copy, "sub", "a", 0), 2);
}

}  // namespace
}  // namespace save_testing
