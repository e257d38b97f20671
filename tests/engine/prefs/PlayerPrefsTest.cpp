#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "tests/engine/prefs/PrefsFixture.h"

namespace {

using engine::PlayerPrefs;
using prefs_testing::PrefsFixture;

using PlayerPrefsTest = PrefsFixture;

TEST_F(PlayerPrefsTest, ValuesOfEachTypeSurviveCloseAndReopen) {
    ASSERT_TRUE(PlayerPrefs::Open(File()));
    PlayerPrefs::SetInt("int.min", std::numeric_limits<int>::min());
    PlayerPrefs::SetInt("int.max", std::numeric_limits<int>::max());
    PlayerPrefs::SetInt("int.zero", 0);
    PlayerPrefs::SetFloat("float.tenth", 0.1f);
    PlayerPrefs::SetFloat("float.whole", 3.0f);  // must not come back as an integer
    PlayerPrefs::SetFloat("float.negative-zero", -0.0f);
    PlayerPrefs::SetFloat("float.smallest", std::numeric_limits<float>::denorm_min());
    PlayerPrefs::SetFloat("float.infinity", -std::numeric_limits<float>::infinity());
    PlayerPrefs::SetFloat("float.nan", std::numeric_limits<float>::quiet_NaN());
    PlayerPrefs::SetString("string", "hello");
    ASSERT_TRUE(PlayerPrefs::Save());
    Reopen();

    EXPECT_EQ(PlayerPrefs::GetInt("int.min"), std::numeric_limits<int>::min());
    EXPECT_EQ(PlayerPrefs::GetInt("int.max"), std::numeric_limits<int>::max());
    EXPECT_TRUE(PlayerPrefs::HasKey("int.zero"));
    EXPECT_EQ(PlayerPrefs::GetInt("int.zero", 9), 0);
    EXPECT_EQ(PlayerPrefs::GetFloat("float.tenth"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetFloat("float.whole"), 3.0f);
    EXPECT_TRUE(std::signbit(PlayerPrefs::GetFloat("float.negative-zero", 1.0f)));
    EXPECT_EQ(PlayerPrefs::GetFloat("float.smallest"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(PlayerPrefs::GetFloat("float.infinity"), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("float.nan")));
    EXPECT_EQ(PlayerPrefs::GetString("string"), "hello");
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(PlayerPrefsTest, AwkwardKeysAndTextsRoundTripExactly) {
    const std::vector<std::pair<std::string, std::string>> pairs = {
        {"it's \"quoted\"", "\"a\" 'b' `c` \\d"},
        {"'); DROP TABLE prefs; --", "?1 :name @x $y"},
        {"存档", "资源读取错误!"},
        {"", ""},
        {std::string("nul\0inside", 10), std::string("a\0b\0", 4)},
        {"save", std::string(1024 * 1024, 'x') + "末"},
    };
    ASSERT_TRUE(PlayerPrefs::Open(File()));
    for (const auto& [key, text] : pairs) PlayerPrefs::SetString(key, text);
    ASSERT_TRUE(PlayerPrefs::Save());
    Reopen();
    for (const auto& [key, text] : pairs) {
        EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key;
        EXPECT_EQ(PlayerPrefs::GetString(key, "missing"), text) << key;
    }
    EXPECT_FALSE(PlayerPrefs::HasKey("nul"));
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAllPersistAfterSave) {
    ASSERT_TRUE(PlayerPrefs::Open(File()));
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::SetInt("c", 3);
    ASSERT_TRUE(PlayerPrefs::Save());

    PlayerPrefs::DeleteKey("a");
    PlayerPrefs::DeleteKey("never-set");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    ASSERT_TRUE(PlayerPrefs::Save());
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);

    // Set after DeleteAll survives it; Set before it does not.
    PlayerPrefs::SetInt("b", 20);
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("d", 4);
    ASSERT_TRUE(PlayerPrefs::Save());
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_FALSE(PlayerPrefs::HasKey("c"));
    EXPECT_EQ(PlayerPrefs::GetInt("d"), 4);
}

TEST_F(PlayerPrefsTest, UnsavedChangesAreNotOnDiskAfterCloseWithoutSave) {
    ASSERT_TRUE(PlayerPrefs::Open(File()));
    PlayerPrefs::SetInt("kept", 1);
    PlayerPrefs::SetString("also", "here");
    ASSERT_TRUE(PlayerPrefs::Save());

    PlayerPrefs::SetInt("kept", 2);
    PlayerPrefs::SetInt("new", 3);
    PlayerPrefs::DeleteKey("also");
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("new"));
    EXPECT_EQ(PlayerPrefs::GetString("also"), "here");

    PlayerPrefs::DeleteAll();
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 1);
}

TEST_F(PlayerPrefsTest, GetOfAnotherTypeReturnsTheDefault) {
    ASSERT_TRUE(PlayerPrefs::Open(File()));
    PlayerPrefs::SetInt("int", 5);
    PlayerPrefs::SetFloat("float", 2.5f);
    PlayerPrefs::SetString("string", "7");
    PlayerPrefs::SetString("retyped", "text");
    PlayerPrefs::SetInt("retyped", 8);  // a Set of another type replaces the value and its type
    ASSERT_TRUE(PlayerPrefs::Save());
    Reopen();

    EXPECT_EQ(PlayerPrefs::GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("int", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("float", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("float", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("string", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("string", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("retyped"), 8);
    EXPECT_EQ(PlayerPrefs::GetString("retyped", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 42), 42);
    EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
}

TEST_F(PlayerPrefsTest, BeforeOpenValuesLiveInMemoryAndOpenKeepsThemOnTop) {
    ASSERT_TRUE(PlayerPrefs::Open(File()));
    PlayerPrefs::SetInt("stored", 1);
    PlayerPrefs::SetInt("overridden", 1);
    PlayerPrefs::SetInt("deleted", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Close();

    PlayerPrefs::SetInt("overridden", 2);
    PlayerPrefs::DeleteKey("deleted");
    EXPECT_EQ(PlayerPrefs::GetInt("overridden"), 2);
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_EQ(log_.errors(),
              std::vector<std::string>{
                  "PlayerPrefs.Save: no database is open; the values stay in memory only"});

    log_.clear();
    ASSERT_TRUE(PlayerPrefs::Open(File()));
    EXPECT_EQ(PlayerPrefs::GetInt("stored"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("overridden"), 2);
    EXPECT_FALSE(PlayerPrefs::HasKey("deleted"));
    ASSERT_TRUE(PlayerPrefs::Save());

    EXPECT_FALSE(PlayerPrefs::Open(File()));
    EXPECT_EQ(log_.errors(), std::vector<std::string>{"PlayerPrefs.Open: " + File().string() +
                                                      " is already open; Close it first"});
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("overridden"), 2);
    EXPECT_FALSE(PlayerPrefs::HasKey("deleted"));
}

// A Set of exactly the value held writes nothing (a save then needs no lock on the file); a Set
// that only looks the same (the other zero, another type, a value deleted or cleared meanwhile)
// is a change and survives a reopen.
TEST_F(PlayerPrefsTest, ASetOfTheHeldValueIsNoChangeButAnyOtherBitsOrTypeAre) {
    ASSERT_TRUE(PlayerPrefs::Open(File()));
    PlayerPrefs::SetFloat("zero", 0.0f);
    PlayerPrefs::SetFloat("negative-zero", -0.0f);
    PlayerPrefs::SetInt("one", 1);
    PlayerPrefs::SetString("text", "a");
    PlayerPrefs::SetString("cleared", "c");
    ASSERT_TRUE(PlayerPrefs::Save());

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    PlayerPrefs::SetFloat("zero", 0.0f);
    PlayerPrefs::SetInt("one", 1);
    PlayerPrefs::SetString("text", "a");
    EXPECT_TRUE(PlayerPrefs::Save());
    sqlite3_close(other);  // its transaction is rolled back
    EXPECT_TRUE(log_.errors().empty());

    PlayerPrefs::SetFloat("zero", -0.0f);
    PlayerPrefs::SetFloat("negative-zero", 0.0f);
    PlayerPrefs::SetFloat("one", 1.0f);
    PlayerPrefs::DeleteKey("text");
    PlayerPrefs::SetString("text", "a");
    ASSERT_TRUE(PlayerPrefs::Save());
    Reopen();
    EXPECT_TRUE(std::signbit(PlayerPrefs::GetFloat("zero", 1.0f)));
    EXPECT_FALSE(std::signbit(PlayerPrefs::GetFloat("negative-zero", -1.0f)));
    EXPECT_EQ(PlayerPrefs::GetFloat("one", -1.0f), 1.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("one", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("text"), "a");

    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetString("cleared", "c");
    ASSERT_TRUE(PlayerPrefs::Save());
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetString("cleared"), "c");
    EXPECT_FALSE(PlayerPrefs::HasKey("text"));
    EXPECT_TRUE(log_.errors().empty());
}

}  // namespace

// Large saves again and again, as the game saves after every won board: the log is copied into
// the file by the store's own checkpoints, so it stays a few saves long, and the file, read
// without its log, already holds a recent save.
TEST_F(PlayerPrefsTest, RepeatedLargeSavesKeepTheLogShort) {
    ASSERT_TRUE(PlayerPrefs::Open(File()));
    constexpr int kSaves = 24;
    // Each text differs from the last in every byte, so each save writes all of it.
    const auto big = [](int save) { return std::string(512 * 1024, 'a' + save % 26); };
    for (int save = 0; save < kSaves; ++save) {
        PlayerPrefs::SetString("save", big(save) + std::to_string(save));
        ASSERT_TRUE(PlayerPrefs::Save());
    }
    // Without checkpoints the log would hold every save: more than 12 MiB.
    EXPECT_LT(std::filesystem::file_size(File().string() + "-wal"), 8u * 1024 * 1024);
    EXPECT_GT(std::filesystem::file_size(File()), big(0).size());
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetString("save"), big(kSaves - 1) + std::to_string(kSaves - 1));
}

// A save of a large text changed in a few places, as after a won board, appends to the log only
// the pages those places lie in; a text of another length, or unchanged values, are still right.
TEST_F(PlayerPrefsTest, ASaveThatChangesAFewBytesOfALargeTextLogsOnlyTheirPages) {
    const auto logSize = [this] { return std::filesystem::file_size(File().string() + "-wal"); };
    ASSERT_TRUE(PlayerPrefs::Open(File()));
    std::string text(512 * 1024, 'x');
    PlayerPrefs::SetString("save", text);
    PlayerPrefs::SetFloat("volume", 0.5f);
    ASSERT_TRUE(PlayerPrefs::Save());
    const std::uintmax_t afterFirst = logSize();
    for (int save = 0; save < 8; ++save) {
        text[1000 + save] = 'y';             // on the first page of the text
        text[text.size() - 2] = '0' + save;  // on its last
        PlayerPrefs::SetString("save", text);
        PlayerPrefs::SetFloat("volume", 0.5f);  // the value it holds: nothing to write
        ASSERT_TRUE(PlayerPrefs::Save());
    }
    // Eight saves of the whole text would log 4 MiB; two 64 KiB pages a save are 1 MiB.
    EXPECT_LE(logSize() - afterFirst, 8u * 2 * (65536 + 24));
    text += "longer";
    PlayerPrefs::SetString("save", text);
    ASSERT_TRUE(PlayerPrefs::Save());
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetString("save"), text);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f);
}
