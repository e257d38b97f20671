// A stored save that cannot be read whole is never lost: the start-up goes on with what could be
// read, and the original text sits under a key of its own that no save writes.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/prefs/PlayerPrefs.h"
#include "framework/core/save/JsonRW.h"
#include "framework/core/security/SecurityUtil.h"
#include "tests/framework_core/save/SaveFixture.h"
#include "tests/framework_core/save/SaveTestTypes.h"

namespace {

using engine::PlayerPrefs;

constexpr const char* kKey = "TestSC_Damaged";
// The save's key with a time stamp added. The tests compare it literally, so the clock they run
// under has to give this same time.
constexpr const char* kAside = "TestSC_Damaged.unreadable-20260304-050607";

// Stores a text under kKey, starts a container on it as the game would, and then looks at three
// things: the records, the logged errors and the copy under kAside.
class DamagedSaveTest : public save_testing::SaveFixture {
protected:
    // What the game does at start: fresh records, the stored save on top, then a save.
    void StartUp(GameSaveContainer& container) {
        container.RegisterSaveRecord<TestSave_Player>();
        container.RegisterSaveRecord<TestSave_Bag>();
        container.Initialization();
        container.loadFromLocal();
    }

    // A good save with a gold of 42 and an empty bag.
    static std::string GoodText() {
        // The writer has a key of its own, so building the text can't touch the save under test.
        GameSaveContainer writer("TestSC_Writer");
        writer.RegisterSaveRecord<TestSave_Player>();
        writer.RegisterSaveRecord<TestSave_Bag>();
        writer.Initialization();
        writer.GetOneSaveRecord<TestSave_Player>()->mGold = 42;
        writer.GetOneSaveRecord<TestSave_Bag>()->mItems.clear();
        return writer.getSaveString();
    }

    // Saves and restarts, so that the container reads what was really persisted and not a value
    // left in memory. ASSERT_TRUE needs a function returning void, and on failure it leaves only
    // this function, not the calling test.
    void Store(const std::string& text) {
        PlayerPrefs::SetString(kKey, text);
        ASSERT_TRUE(PlayerPrefs::Save());
        Restart();
    }

    std::string KeptAsideLine(const std::string& key = kAside) const {
        return "GameSaveContainer: the save \"TestSC_Damaged\" could not be read whole; its text "
               "is kept under \"" +
               key + "\"";
    }

    // The copy survives a later save and a new run untouched.
    void ExpectKeptAsideThroughASave(GameSaveContainer& container, const std::string& original) {
        const std::string saved = container.save();
        EXPECT_FALSE(saved.empty());
        Restart();
        EXPECT_EQ(PlayerPrefs::GetString(kAside), original);
        // The main key now holds the new save, which leaves the copy under kAside as the one place
        // where the original text still exists.
        EXPECT_EQ(PlayerPrefs::GetString(kKey), saved);
    }
};

TEST_F(DamagedSaveTest, TruncatedTextStartsFreshAndIsKeptAside) {
    const std::string good = GoodText();
    // Half of the text can't contain the outermost closing brace, so the parse is certain to fail
    // however the records are laid out.
    const std::string truncated = good.substr(0, good.size() / 2);
    Store(truncated);

    GameSaveContainer container(kKey);
    StartUp(container);

    TestSave_Player& player = *container.GetOneSaveRecord<TestSave_Player>();
    EXPECT_EQ(player.mGold, 5000000000);  // fresh
    // No record was read, so the after-load step that raises this counter did not run.
    EXPECT_EQ(player.loadsAfter, 0);
    ASSERT_EQ(log_.errors().size(), 2u);
    // Only the start is compared, because the rest of the line is the parser's own wording.
    EXPECT_TRUE(log_.errors()[0].starts_with(
        "GameSaveContainer: the save \"TestSC_Damaged\" is not JSON: "));
    EXPECT_EQ(log_.errors()[1], KeptAsideLine());
    ExpectKeptAsideThroughASave(container, truncated);
}

TEST_F(DamagedSaveTest, OneBadMemberLoadsTheRestAndKeepsTheOriginalAside) {
    std::string damaged = GoodText();
    // Takes the first "42" in the text. The gold is written second, after the name, whose escaped
    // form has no such digits, so the match is the gold. A changed default name or member order
    // could move it.
    const std::size_t gold = damaged.find("42");
    ASSERT_NE(gold, std::string::npos);
    // The text stays valid JSON and only the type of one member is wrong, so this goes through the
    // reading of members and not through the parse failure of the truncated case.
    damaged.replace(gold, 2, "\"rich\"");
    Store(damaged);

    GameSaveContainer container(kKey);
    StartUp(container);

    TestSave_Player& player = *container.GetOneSaveRecord<TestSave_Player>();
    TestSave_Bag& bag = *container.GetOneSaveRecord<TestSave_Bag>();
    EXPECT_EQ(player.mGold, 5000000000);  // the bad member keeps its fresh value
    EXPECT_TRUE(bag.mItems.empty());      // the good members loaded
    // The player still counts as loaded although one of its members was refused.
    EXPECT_EQ(player.loadsAfter, 1);
    EXPECT_EQ(log_.errors(),
              (std::vector<std::string>{
                  "Can't assign value 'rich' (type string) to type System.Int64 (at mGold)",
                  KeptAsideLine()}));
    ExpectKeptAsideThroughASave(container, damaged);
}

TEST_F(DamagedSaveTest, GarbageStartsFreshAndIsKeptAside) {
    // Control bytes at the front and bytes that are not UTF-8 further on: the copy has to keep
    // them unchanged although no JSON text could hold them.
    const std::string garbage = "\x01\x02 not a save at all \xFF\xFE {{{";
    Store(garbage);

    GameSaveContainer container(kKey);
    StartUp(container);

    EXPECT_EQ(container.GetOneSaveRecord<TestSave_Player>()->mGold, 5000000000);
    EXPECT_EQ(log_.errors().size(), 2u);
    EXPECT_EQ(log_.errors().back(), KeptAsideLine());
    ExpectKeptAsideThroughASave(container, garbage);
}

TEST_F(DamagedSaveTest, DeeplyNestedGarbageIsRefusedWhole) {
    // The brackets balance, so the depth is the one thing wrong: 200000 levels against a limit of
    // 1000. A parser that recursed through all of them could exhaust the stack, so the refusal has
    // to come before that.
    const std::string deep =
        R"({"TestSave_Player": )" + std::string(200000, '[') + std::string(200000, ']') + "}";
    Store(deep);

    GameSaveContainer container(kKey);
    StartUp(container);

    ASSERT_EQ(log_.errors().size(), 2u);
    EXPECT_EQ(log_.errors()[0],
              "GameSaveContainer: the save \"TestSC_Damaged\" is not JSON: the text nests deeper "
              "than 1000 objects or arrays");
    // The limit applies to reading alone. The copy keeps the full text of more than 400000
    // characters.
    EXPECT_EQ(PlayerPrefs::GetString(kAside), deep);
}

TEST_F(DamagedSaveTest, EachDamagedLoadGetsAKeyOfItsOwnAndTheSameTextIsCopiedOnce) {
    Store("{broken");
    // Occupies the expected key with a different text. The load must not overwrite it, and so has
    // to move on to the same key with "-2" added.
    PlayerPrefs::SetString(kAside, "an older copy");

    GameSaveContainer container(kKey);
    StartUp(container);
    container.loadFromLocal();  // the same damaged text again: no second copy

    EXPECT_EQ(PlayerPrefs::GetString(kAside), "an older copy");
    EXPECT_EQ(PlayerPrefs::GetString(std::string(kAside) + "-2"), "{broken");
    EXPECT_FALSE(PlayerPrefs::HasKey(std::string(kAside) + "-3"));
    const std::vector<std::string> errors = log_.errors();
    // Two loads of the same text give one line, so the second load neither copies nor reports the
    // copy again.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), KeptAsideLine(std::string(kAside) + "-2")),
              1);
}

TEST_F(DamagedSaveTest, AGoodSaveIsNotCopied) {
    Store(GoodText());
    GameSaveContainer container(kKey);
    StartUp(container);
    EXPECT_EQ(container.GetOneSaveRecord<TestSave_Player>()->mGold, 42);
    EXPECT_TRUE(log_.errors().empty());
    // The copy is tied to damage: a text that was read whole leaves no extra key behind.
    EXPECT_FALSE(PlayerPrefs::HasKey(kAside));
}

TEST_F(DamagedSaveTest, TheLastLoadTellsWhatWasStoredReadAndKeptAside) {
    // One stored text and the report expected for it. In these rows keptAside is the opposite of
    // whole, and whole stays true when nothing was stored, since nothing was lost.
    struct Case {
        const char* label;
        std::optional<std::string> stored;
        bool parsed;
        bool whole;
        std::vector<std::string> recordsRead;
        bool keptAside;
    };
    const std::string good = GoodText();
    // A record is listed as read when at least one of its members was taken. {"mGold": 1} puts the
    // player in the list, while {"mGold": "x"} and an empty object do not. The empty object is no
    // damage, though, so the last row is whole with no record read, and a record missing from the
    // text is no damage either.
    const Case cases[] = {
        {"nothing", std::nullopt, false, true, {}, false},
        {"good", good, true, true, {"TestSave_Player", "TestSave_Bag"}, false},
        {"garbage", "{broken", false, false, {}, true},
        {"bag not an object",
         R"({"TestSave_Player": {"mGold": 1}, "TestSave_Bag": 3})",
         true,
         false,
         {"TestSave_Player"},
         true},
        {"no member readable",
         R"({"TestSave_Player": {"mGold": "x"}, "TestSave_Bag": null})",
         true,
         false,
         {},
         true},
        {"player absent", R"({"TestSave_Bag": {}})", true, true, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Clears the copies of earlier rows as well as the save, so each row starts from an empty
        // store and the first row really has nothing stored.
        PlayerPrefs::DeleteAll();
        if (c.stored) PlayerPrefs::SetString(kKey, *c.stored);
        GameSaveContainer container(kKey);
        StartUp(container);
        const GameSaveContainer::LoadReport& report = container.lastLoad();
        EXPECT_EQ(report.stored, c.stored.has_value());
        EXPECT_EQ(report.parsed, c.parsed);
        EXPECT_EQ(report.whole, c.whole);
        EXPECT_EQ(report.recordsRead, c.recordsRead);
        EXPECT_EQ(report.keptAsideKey.has_value(), c.keptAside);
        if (report.keptAsideKey) {
            // The key is taken from the report and not from kAside, so the check is that the
            // report points to the right text.
            EXPECT_EQ(PlayerPrefs::GetString(*report.keptAsideKey), *c.stored);
        }
    }
}

// The packed form stays off in the game; a save written with it on still loads.
class PackedSaveTest : public save_testing::SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        // A static of JsonRW, so it reaches the containers without being passed to them, and it
        // has to be set before anything is packed.
        JsonRW::mPlainKey = "testkey";
    }
    void TearDown() override {
        // Both settings are shared by the whole process. Left on, they would make later tests in
        // the same run write packed text.
        JsonRW::useAes = false;
        JsonRW::mPlainKey.clear();
        SaveFixture::TearDown();
    }
};

TEST_F(PackedSaveTest, LoadsUndoThePackedFormWhateverTheOptionSaysNow) {
    GameSaveContainer writer(kKey);
    writer.RegisterSaveRecord<TestSave_Player>();
    writer.Initialization();
    writer.GetOneSaveRecord<TestSave_Player>()->mGold = 77;
    // Turned on just before the save, so the text is packed while the records were set up with the
    // option off.
    JsonRW::useAes = true;
    const std::string packed = writer.save();
    // Plain saves begin with a line break and a brace, so another start shows that the text was
    // really packed.
    EXPECT_FALSE(packed.starts_with("\n{"));
    EXPECT_EQ(PlayerPrefs::GetString(kKey), packed);

    // The pass with false is the important one: the reader has to recognise the packed form from
    // the text itself, because the option no longer tells it.
    for (const bool option : {true, false}) {
        JsonRW::useAes = option;
        GameSaveContainer reader(kKey);
        reader.RegisterSaveRecord<TestSave_Player>();
        reader.Initialization();
        EXPECT_TRUE(reader.hasLocalSave());
        reader.loadFromLocal();
        EXPECT_EQ(reader.GetOneSaveRecord<TestSave_Player>()->mGold, 77);
    }
    // Reading a packed save is normal loading and must not be taken for damage, so there is no
    // error and no copy.
    EXPECT_TRUE(log_.errors().empty());
    EXPECT_FALSE(PlayerPrefs::HasKey(kAside));
}

TEST_F(PackedSaveTest, ThePackedFormIsGzipThenDesOfTheDerivedKey) {
    JsonRW::useAes = true;
    const TestSaveItem item{"x", 1};
    const std::string packed = JsonRW::DoJsonStr(item);
    // Takes off the outer layer alone. The cipher key is the MD5 text of the plain key, and using
    // the plain key directly would not match what the writer did.
    const std::optional<std::string> deciphered =
        JsonRW::DoDecrypt(packed, SecurityUtil::MD5Encrypt32("testkey"));
    ASSERT_TRUE(deciphered);
    // This marker in front of the compressed part is what remains after deciphering.
    EXPECT_TRUE(deciphered->starts_with("gzip_1_"));
    // Undoes both layers in one call and gives back the plain text, with the same layout as an
    // unpacked save.
    EXPECT_EQ(JsonRW::DoDecryptAes(packed), "\n{\n    \"mId\" : \"x\",\n    \"mCount\" : 1\n}");
    const std::unique_ptr<TestSaveItem> loaded = JsonRW::DoJsonLoad<TestSaveItem>(packed);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->mId, "x");
}

}  // namespace
