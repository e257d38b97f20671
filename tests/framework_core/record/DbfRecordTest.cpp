/*
 * Checks how DbfRecord stores named values of mixed types and reads them back. Fields are keyed by
 * their upper-cased name, and the readers differ in whether they convert the asked name first. The
 * error cases are observed through a LogCapture, created just before the calls expected to log.
 */
#include <gtest/gtest.h>

#include "framework/core/record/DbfRecord.h"
#include "tests/support/LogCapture.h"

namespace {

using testing_support::LogCapture;

}  // namespace

struct AffixJsonTray {
    int count = 0;
};

namespace {

TEST(DbfRecord, GetReadersUpperCaseTheNameTryReadersDoNot) {
    DbfRecord record;
    record.AddValue("Level", 3);
    EXPECT_EQ(record.GetInt("level"), 3);
    int value = -1;
    // The try readers look the name up as given, so "Level" misses the key "LEVEL". A miss also
    // overwrites the output with 0.
    EXPECT_FALSE(record.TryGetInt("Level", value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(record.TryGetInt("LEVEL", value));
    EXPECT_EQ(value, 3);
    EXPECT_TRUE(record.HasField("LEVEL"));
    EXPECT_FALSE(record.HasField("Level"));
    EXPECT_EQ(record.GetField("Level"), nullptr);
    ASSERT_NE(record.GetField("LEVEL"), nullptr);
    // Only the key is upper case; the field keeps the spelling it was added with.
    EXPECT_EQ(record.GetField("LEVEL")->GetColumnName(), "Level");
    EXPECT_EQ(DbfRecord::MakeFieldKey(record.GetField("LEVEL")), "LEVEL");
    EXPECT_EQ(DbfRecord::MakeFieldKey(nullptr), std::nullopt);
}

TEST(DbfRecord, TypedReadersTakeOnlyTheirOwnTypeButNullAndEmptyTextAreDefaults) {
    DbfRecord record;
    record.AddValue("Empty", "");
    record.AddValue("Null", std::any());
    record.AddValue("Name", "sword");
    record.AddValue("Rate", 0.25f);
    record.AddValue("Big", std::int64_t{1} << 40);
    record.AddValue("On", true);
    int value = -1;
    EXPECT_EQ(record.GetInt("empty"), 0);
    // Null and empty text count as a successful read of the default, unlike a missing name.
    EXPECT_TRUE(record.TryGetInt("EMPTY", value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(record.TryGetInt("NULL", value));
    EXPECT_EQ(record.GetString("name"), "sword");
    EXPECT_EQ(record.GetAssetPath("NAME"), "sword");
    EXPECT_EQ(record.GetFloat("rate"), 0.25f);
    // 2^40 does not fit a 32-bit int, so it must come back through the long reader.
    EXPECT_EQ(record.GetLong("big"), std::int64_t{1} << 40);
    EXPECT_TRUE(record.GetBool("on"));
    EXPECT_EQ(record.GetInt("missing"), 0);

    LogCapture capture;
    EXPECT_FALSE(record.TryGetInt("BIG", value));  // a long is no int
    EXPECT_EQ(record.GetFloat("name"), 0.0f);      // a text is not parsed
    EXPECT_EQ(capture.errors(),
              (std::vector<std::string>{"DbfRecord: the field BIG holds no int",
                                        "DbfRecord: the field NAME holds no float"}));
}

TEST(DbfRecord, KeepsFieldsInOrderAndRefusesADuplicateName) {
    DbfRecord record;
    record.AddValue("b", 1);
    record.AddValue("a", 2);
    LogCapture capture;
    // "B" and "b" share the key "B", so the second add is refused and the value stays 1.
    record.AddValue("B", 3);
    EXPECT_EQ(capture.errors(),
              (std::vector<std::string>{"DbfRecord: a field named B is there already"}));
    ASSERT_EQ(record.GetFieldCount(), 2);
    EXPECT_EQ(record.GetFields()[0]->GetColumnName(), "b");
    EXPECT_EQ(record.GetFields()[1]->GetColumnName(), "a");
    EXPECT_EQ(record.GetInt("b"), 1);
    record.DeleteValue("b");  // as given: not found
    EXPECT_EQ(record.GetFieldCount(), 2);
    record.DeleteValue("B");
    EXPECT_EQ(record.GetFieldCount(), 1);
    EXPECT_EQ(record.GetFieldMap().size(), 1u);
    EXPECT_EQ(record.GetFields()[0]->ToString(), "columnName=a value=2");
}

TEST(DbfRecord, KeysObjectsByTheirClass) {
    DbfRecord record;
    auto tray = std::make_shared<AffixJsonTray>();
    record.AddTypeField(tray);
    // The object is found by its type alone; its key is the upper-cased class name.
    EXPECT_EQ(record.GetTypeValue<AffixJsonTray>(), tray);
    EXPECT_TRUE(record.HasField("AFFIXJSONTRAY"));
    DbfRecord empty;
    EXPECT_EQ(empty.GetTypeValue<AffixJsonTray>(), nullptr);
}

TEST(DbfRecord, GetIdConvertsAndCachesTheIdField) {
    DbfRecord record;
    EXPECT_EQ(record.ToString(), "id=0 fields=0");
    record.AddValue("ID", "42");
    // Unlike the typed readers, GetId converts text. The id of 0 shown before the field existed
    // does not stick.
    EXPECT_EQ(record.GetId(), 42);
    record.Clear();
    EXPECT_EQ(record.GetId(), 42);  // the cache outlives the fields
    EXPECT_EQ(record.ToString(), "id=42 fields=0");

    DbfRecord negative;
    negative.AddValue("id", -5.0);
    // A double is converted too, but a negative id is looked up anew each time, so deleting the
    // field changes the answer to 0.
    EXPECT_EQ(negative.GetId(), -5);
    negative.DeleteValue("ID");
    EXPECT_EQ(negative.GetId(), 0);  // a negative id was never cached

    DbfRecord bad;
    bad.AddValue("ID", "abc");
    LogCapture capture;
    // Text that is no number gives 0 and an error rather than a failure.
    EXPECT_EQ(bad.GetId(), 0);
    EXPECT_EQ(capture.errors(),
              (std::vector<std::string>{"DbfRecord: the field ID holds no number"}));
}

}  // namespace
