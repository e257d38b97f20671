// save() says whether its text reached the disk; a save that could not be stored is written by
// the next one that can, and the packed form is never written with a key anyone can make.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "framework/core/save/JsonRW.h"
#include "tests/framework_core/save/SaveFixture.h"
#include "tests/framework_core/save/SaveTestTypes.h"

namespace {

using engine::PlayerPrefs;

constexpr const char* kKey = "TestSC_Stored";

class SaveStoredTest : public save_testing::SaveFixture {
protected:
    // useAes is a static switch shared by the whole process, so it goes back to plain text here,
    // even after a failed assertion; otherwise later tests would write in the packed form. The
    // base TearDown must still run to close the store and restore the clock and time zone.
    void TearDown() override {
        JsonRW::useAes = false;
        SaveFixture::TearDown();
    }
    void Register(GameSaveContainer& container) {
        container.RegisterSaveRecord<TestSave_Player>();
        container.Initialization();
    }
};

TEST_F(SaveStoredTest, ALockedStoreIsNotStoredAndTheNextSaveWritesBothChanges) {
    GameSaveContainer container(kKey);
    Register(container);
    // A container that has not saved yet reports false, so the true after the first save comes
    // from that save.
    EXPECT_FALSE(container.LastSaveStored());
    container.save();
    EXPECT_TRUE(container.LastSaveStored());

    sqlite3* other = nullptr;  // another process's connection, holding the write lock
    ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
    // The exclusive transaction keeps the lock until the ROLLBACK below, so the save in between
    // cannot reach the file.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    container.GetOneSaveRecord<TestSave_Player>()->mGold = 1;
    const std::string text = container.save();
    EXPECT_NE(text.find("\"mGold\" : 1,"), std::string::npos);  // the text is returned as ever
    EXPECT_FALSE(container.LastSaveStored());
    // One failed save logs two lines, and the container's own line is the second.
    ASSERT_EQ(log_.errors().size(), 2u);
    EXPECT_EQ(log_.errors()[1],
              "GameSaveContainer: the save \"TestSC_Stored\" was not stored; the next save writes "
              "everything pending");
    // No Save() follows this call; the value reaches the disk only because the container's next
    // save writes everything pending.
    PlayerPrefs::SetInt("settings", 3);  // a change of someone else's, pending as well

    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    container.GetOneSaveRecord<TestSave_Player>()->mSpeed = 9.0f;
    log_.clear();
    container.save();
    EXPECT_TRUE(container.LastSaveStored());
    EXPECT_TRUE(log_.errors().empty());

    // Reopening the store makes the reader load from the file. Both expected values differ from
    // the record's defaults (5000000000 and 2.0), so a load that found nothing would fail the
    // checks.
    Restart();
    GameSaveContainer reader(kKey);
    Register(reader);
    reader.loadFromLocal();
    EXPECT_EQ(reader.GetOneSaveRecord<TestSave_Player>()->mGold, 1);
    EXPECT_EQ(reader.GetOneSaveRecord<TestSave_Player>()->mSpeed, 9.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("settings"), 3);
}

TEST_F(SaveStoredTest, ATextThatCannotBeWrittenIsNotStored) {
    GameSaveContainer container(kKey);
    Register(container);
    // JSON has no form for infinity, so no text can be made: save() returns an empty string and
    // the key is never created.
    container.GetOneSaveRecord<TestSave_Player>()->mPlayTime =
        std::numeric_limits<double>::infinity();
    EXPECT_EQ(container.save(), "");
    EXPECT_FALSE(container.LastSaveStored());
    EXPECT_EQ(log_.errors().back(),
              "GameSaveContainer: the save \"TestSC_Stored\" was not stored; the next save writes "
              "everything pending");
    EXPECT_FALSE(PlayerPrefs::HasKey(kKey));
}

TEST_F(SaveStoredTest, ThePackedFormWithoutAKeyIsRefusedForPlainText) {
    ASSERT_TRUE(JsonRW::mPlainKey.empty());
    JsonRW::useAes = true;
    GameSaveContainer container(kKey);
    Register(container);
    const std::string text = container.save();
    // A text opening with a line break and a brace is the plain form. The refusal costs one log
    // line but not the save, which is stored exactly as returned.
    EXPECT_TRUE(text.starts_with("\n{\n")) << text;
    EXPECT_TRUE(container.LastSaveStored());
    EXPECT_EQ(log_.errors(),
              std::vector<std::string>{
                  "JsonRW: the packed form is on but no key is configured; writing plain text"});
    EXPECT_EQ(PlayerPrefs::GetString(kKey), text);
}

}  // namespace
