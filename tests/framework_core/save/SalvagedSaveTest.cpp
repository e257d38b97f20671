// Damage inside one string or number of a stored save costs that member only: the salvage pass
// mends the text so that it parses, every other member loads, and the original is kept aside.

#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "tests/framework_core/save/SaveFixture.h"
#include "tests/framework_core/save/SaveTestTypes.h"

namespace {

using engine::PlayerPrefs;

// Takes the text of a good save, damages one spot in it, and loads the result through a container.
// Damage within a string or a number must cost no more than that member: the other members load,
// the after-load hook runs, and the damaged original is kept under the second key. A text that was
// cut off is the counterexample, where no record is loaded at all.
constexpr const char* kKey = "TestSC_Salvaged";
constexpr const char* kAside = "TestSC_Salvaged.unreadable-20260304-050607";

// A good save: gold 42, speed 3, play time 7, an empty bag.
std::string GoodText() {
    // The three values differ from the fresh ones (5000000000, 2 and 12), so a member that was
    // lost on loading can be told from one that was read. mName and mBest keep their fresh values.
    GameSaveContainer writer("TestSC_Writer");
    writer.RegisterSaveRecord<TestSave_Player>();
    writer.RegisterSaveRecord<TestSave_Bag>();
    writer.Initialization();
    TestSave_Player& player = *writer.GetOneSaveRecord<TestSave_Player>();
    player.mGold = 42;
    player.mSpeed = 3.0f;
    player.mPlayTime = 7.0;
    writer.GetOneSaveRecord<TestSave_Bag>()->mItems.clear();
    return writer.getSaveString();
}

// Replaces the first occurrence only, so `from` has to meet the intended member before any other.
// If it is not found, the expectation fails and the text comes back undamaged.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The three flags default to true, so a row names only the number it breaks; a false flag means
// that the fresh value is expected.
struct Damage {
    const char* name;
    std::string from, to;  // the part of the good text that is damaged, and what it becomes
    std::string name_;     // what mName loads as (the damaged member itself)
    bool goldLoads = true, speedLoads = true, playTimeLoads = true;
};

class SalvagedSaveTest : public save_testing::SaveFixture {};

TEST_F(SalvagedSaveTest, EachKindOfDamageLoadsEveryOtherMember) {
    const std::string good = GoodText();
    // U+FFFD in UTF-8, the character that stands in for what could not be decoded.
    const std::string fffd = "\xEF\xBF\xBD";
    const std::string name = R"(\u52C7\u8005)";  // the writer escapes 勇者
    const Damage damages[] = {
        {"InvalidByte", name, "勇\xFF者", "勇" + fffd + "者"},
        {"CutCharacter", name, "\xE5\x8B" + std::string("者"), fffd + fffd + "者"},
        {"OverlongSlash", name, "\xC0\xAF", fffd + fffd},
        {"EncodedSurrogate", name, "\xED\xA0\x80", fffd + fffd + fffd},
        {"LoneHighSurrogate", name, R"(\ud800x)", fffd + "x"},
        {"LoneLowSurrogate", name, R"(\udc00)", fffd},
        {"HighThenNotLow", name, R"(\ud800\u0041)", fffd + "A"},
        {"PairStaysAPair", name, R"(\ud83d\ude00\udbff)", "\xF0\x9F\x98\x80" + fffd},
        {"BadByteInAMemberName", "\"mName\"", "\"mN\xFF\"", "勇者"},
        {"HugeIntegerMember", ": 42", ": 1e400", "勇者", false},
        {"HugeFloatMember", ": 3,", ": -1e400,", "勇者", true, false},
        {"HugeDoubleMember", ": 7.0,", ": 1" + std::string(400, '0') + ",", "勇者", true, true,
         false},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        const std::string damaged = Replaced(good, damage.from, damage.to);
        // The kept-aside key is the same in every pass, so a copy left by the pass before would
        // satisfy the check below.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetString(kKey, damaged);
        ASSERT_TRUE(PlayerPrefs::Save());
        Restart();
        // The checks look at the last error line, so lines from earlier passes have to go first.
        log_.clear();

        GameSaveContainer container(kKey);
        container.RegisterSaveRecord<TestSave_Player>();
        container.RegisterSaveRecord<TestSave_Bag>();
        container.Initialization();
        container.loadFromLocal();

        const TestSave_Player& player = *container.GetOneSaveRecord<TestSave_Player>();
        EXPECT_EQ(player.mName, damage.name_);
        // A number that is out of range is refused, not clamped: the gold falls back to
        // 5000000000, not to the largest integer.
        EXPECT_EQ(player.mGold, damage.goldLoads ? 42 : 5000000000);
        EXPECT_EQ(player.mSpeed, damage.speedLoads ? 3.0f : 2.0f);
        EXPECT_EQ(player.mPlayTime, damage.playTimeLoads ? 7.0 : 12.0);
        EXPECT_EQ(player.mBest.mId, "sword");
        EXPECT_EQ(player.loadsAfter, 1);
        EXPECT_TRUE(container.GetOneSaveRecord<TestSave_Bag>()->mItems.empty());
        // The copy holds the damaged bytes as they were stored, not the mended text that was
        // loaded.
        EXPECT_EQ(PlayerPrefs::GetString(kAside), damaged);
        ASSERT_FALSE(log_.errors().empty());
        // Only the last line is compared because a damaged number logs its own refusal before this
        // one.
        EXPECT_EQ(log_.errors().back(),
                  "GameSaveContainer: the save \"TestSC_Salvaged\" could not be read whole; its "
                  "text is kept under \"" +
                      std::string(kAside) + "\"");
        // What loaded can always be written again.
        EXPECT_FALSE(container.save().empty());
        EXPECT_TRUE(container.LastSaveStored());
    }
}

TEST_F(SalvagedSaveTest, ANumberOutOfRangeIsRefusedAsNotFitting) {
    PlayerPrefs::SetString(kKey, Replaced(GoodText(), ": 42", ": 1e400"));
    ASSERT_TRUE(PlayerPrefs::Save());
    GameSaveContainer container(kKey);
    container.RegisterSaveRecord<TestSave_Player>();
    container.Initialization();
    container.loadFromLocal();
    // One line for the refused gold and one for the kept copy. The bag is in the text too, but it
    // is not registered here and adds no line.
    ASSERT_EQ(log_.errors().size(), 2u);
    EXPECT_EQ(log_.errors()[0],
              "Can't assign value 'Infinity' (type number) to type System.Int64 (at mGold)");
}

TEST_F(SalvagedSaveTest, ATruncatedTextStaysUnreadable) {
    const std::string good = GoodText();
    // The cut falls just after the opening quote of the mGold name, so the text ends inside a
    // string with its objects still open. Mending the stray byte cannot close them, and the text
    // still does not parse.
    PlayerPrefs::SetString(kKey, good.substr(0, good.find("mGold")) + "\xFF");
    ASSERT_TRUE(PlayerPrefs::Save());
    GameSaveContainer container(kKey);
    container.RegisterSaveRecord<TestSave_Player>();
    container.Initialization();
    container.loadFromLocal();
    // The hook count of 0 shows that the members standing before the cut were not applied as a
    // partial load.
    EXPECT_EQ(container.GetOneSaveRecord<TestSave_Player>()->loadsAfter, 0);
    EXPECT_TRUE(log_.errors()[0].starts_with(
        "GameSaveContainer: the save \"TestSC_Salvaged\" is not JSON: "));
}

}  // namespace
