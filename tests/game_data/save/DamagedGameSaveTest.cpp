// The stored save is outside input on every start. A text that cannot be read, or holds nothing
// of the player, starts a new player; one that loads in part keeps what loaded; and none is ever
// lost: the original text sits under a key of its own that no later save touches.

#include <gtest/gtest.h>

#include <functional>

#include "tests/game_data/save/GameSaveFixture.h"

namespace {

using engine::PlayerPrefs;
using game_data_testing::GameSaveFixture;

// A returning player's save: guide state 1, money 77, on level 3, one weapon in the bag.
std::string ReturningPlayerText() {
    GameSave_Common& common = *GameSave_Common::instance();
    common.mPlayerSave.mGuideState = 1;
    common.mPlayerSave.mMoney = 77;
    common.mLevelSave.mLevel = 3;
    BagWeaponSaveStruct weapon;
    weapon._Guid = "w-1";
    GameSave_Bagpack::instance()->AddWeapons(weapon);
    std::string text = GameSaveMgr::Instance().mGameSave->getSaveString();
    GameSaveMgr::ReleaseInstance();
    return text;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The text from the first `name` member to the end of its object value, replaced by `value`.
std::string RecordReplaced(const std::string& text, const std::string& name,
                           const std::string& value) {
    const std::string open = "\"" + name + "\"";
    const std::size_t begin = text.find(open);
    const std::size_t colon = text.find(": ", begin) + 2;
    int depth = 0;
    std::size_t end = colon;
    do {
        if (text[end] == '{') ++depth;
        if (text[end] == '}') --depth;
        ++end;
    } while (depth > 0);
    return text.substr(0, colon) + value + text.substr(end);
}

// The value of the first `name` member that is a number or a text, replaced by `value`.
std::string ScalarReplaced(std::string text, const std::string& name, const std::string& value) {
    const std::size_t begin = text.find("\"" + name + "\"");
    EXPECT_NE(begin, std::string::npos) << name;
    if (begin == std::string::npos) return text;
    const std::size_t start = text.find(": ", begin) + 2;
    const std::size_t end = text.find_first_of(",\n", start);
    return text.replace(start, end - start, value);
}

struct DamageCase {
    const char* label;
    std::function<std::string(const std::string&)> damage;
    eSaveLoadState state;
    int guideState;  // what the first-enter stream will follow
    std::int64_t money;
    int level;
    std::size_t weapons;
    bool keptAside;
    bool readWhole = false;  // kept aside only because a new player replaces it
};

class DamagedGameSaveTest : public GameSaveFixture,
                            public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedGameSaveTest, LoadsWhatItCanAndKeepsTheOriginalAsideForGood) {
    const DamageCase& c = GetParam();
    const std::string damaged = c.damage(ReturningPlayerText());
    StoreAndRestart(damaged);

    EXPECT_EQ(GameSaveMgr::Instance().loadState(), c.state);
    EXPECT_EQ(Common().mPlayerSave.mGuideState, c.guideState);
    EXPECT_EQ(Common().GetMoney(), c.money);
    EXPECT_EQ(Common().mLevelSave.mLevel, c.level);
    EXPECT_EQ(Bag().mListBagWeapon.size(), c.weapons);
    EXPECT_EQ(*Common().mChargEdeploy.mSelectEnchantSysName, "BaseEnchantMachine");

    if (c.keptAside) {
        EXPECT_EQ(PlayerPrefs::GetString(kAside), damaged);
        const std::string why = c.readWhole ? "is about to be replaced" : "could not be read whole";
        const std::string line = "GameSaveContainer: the save \"GameSC_GameSave\" " + why +
                                 "; its text is kept under \"" + kAside + "\"";
        ASSERT_FALSE(log_.errors().empty());
        EXPECT_EQ(log_.errors().back(), line);
    } else {
        EXPECT_FALSE(PlayerPrefs::HasKey(kAside));
    }

    // The next save replaces the damaged text and leaves the copy as it was, in later runs too.
    Common().AddMoney(1);
    ASSERT_TRUE(GameSaveMgr::Instance().SaveAll());
    const std::string saved = PlayerPrefs::GetString(kKey);
    GameSaveMgr::ReleaseInstance();
    Restart();
    EXPECT_EQ(GameSaveMgr::Instance().loadState(), eSaveLoadState::Loaded);
    EXPECT_EQ(PlayerPrefs::GetString(kKey), saved);
    if (c.keptAside) {
        EXPECT_EQ(PlayerPrefs::GetString(kAside), damaged);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedGameSaveTest,
    ::testing::Values(
        DamageCase{"Truncated", [](const std::string& t) { return t.substr(0, t.size() / 2); },
                   eSaveLoadState::Unreadable, 0, 0, 1, 0, true},
        DamageCase{"Garbage",
                   [](const std::string&) { return std::string("\x01\xFFnot {{ a save"); },
                   eSaveLoadState::Unreadable, 0, 0, 1, 0, true},
        DamageCase{"NotAnObject", [](const std::string&) { return std::string("[1, 2]"); },
                   eSaveLoadState::Unreadable, 0, 0, 1, 0, true},
        // The bad member costs its own part (the level position); the player returns.
        DamageCase{"OneMemberOfTheWrongKind",
                   [](const std::string& t) {
                       return Replaced(t, "\"mLevel\"   : 3", "\"mLevel\"   : \"three\"");
                   },
                   eSaveLoadState::LoadedInPart, 1, 77, 1, 1, true},
        // A bad part inside the player's record costs that part only: the guide state stays.
        DamageCase{"MoneyOfTheWrongKind",
                   [](const std::string& t) { return ScalarReplaced(t, "mMoney", "\"rich\""); },
                   eSaveLoadState::LoadedInPart, 1, 0, 3, 1, true},
        // A bad part of one weapon keeps the weapon, and the rest of the bag.
        DamageCase{"OneWeaponPartOfTheWrongKind",
                   [](const std::string& t) { return ScalarReplaced(t, "_Guid", "[1]"); },
                   eSaveLoadState::LoadedInPart, 1, 77, 3, 1, true},
        DamageCase{"BagpackNotAnObject",
                   [](const std::string& t) { return RecordReplaced(t, "GameSave_Bagpack", "7"); },
                   eSaveLoadState::LoadedInPart, 1, 77, 3, 0, true},
        // No player record, but the bag loaded: the player returns with it (the first-enter
        // stream raises the guide state to 1), and nothing sets up a second bag over it.
        DamageCase{
            "CommonNotAnObject",
            [](const std::string& t) { return RecordReplaced(t, "GameSave_Common", "\"lost\""); },
            eSaveLoadState::LoadedInPart, 0, 0, 1, 1, true},
        DamageCase{
            "CommonNull",
            [](const std::string& t) { return RecordReplaced(t, "GameSave_Common", "null"); },
            eSaveLoadState::Loaded, 0, 0, 1, 1, false},
        // Nothing of the player: a new one is set up over the text, which is kept first.
        DamageCase{"EmptyObject", [](const std::string&) { return std::string("{}"); },
                   eSaveLoadState::Unreadable, 0, 0, 1, 0, true, true},
        DamageCase{"NeitherRecord",
                   [](const std::string& t) {
                       return Replaced(Replaced(t, "\"GameSave_Common\"", "\"Gone_Common\""),
                                       "\"GameSave_Bagpack\"", "\"Gone_Bagpack\"");
                   },
                   eSaveLoadState::Unreadable, 0, 0, 1, 0, true, true}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(GameSaveFixture, NothingStoredIsANewPlayerWithoutAnError) {
    EXPECT_EQ(GameSaveMgr::Instance().loadState(), eSaveLoadState::NoSave);
    EXPECT_TRUE(log_.errors().empty());
    EXPECT_FALSE(PlayerPrefs::HasKey(kAside));
}

TEST_F(GameSaveFixture, LoadedLayoutsUseAPageThatExists) {
    ChargeDeploySingle single;
    single.mSelectEnchantSysName = "BaseEnchantMachine";
    single.Init();
    single.mSubChargeIndex = 7;
    Common().mChargEdeploy.mEdepolyList.push_back(single);
    single.mSelectEnchantSysName = "Other";
    single.mSubChargeIndex = -2;
    Common().mChargEdeploy.mEdepolyList.push_back(single);
    const std::string text = SaveText();
    StoreAndRestart(text);

    const std::vector<ChargeDeploySingle>& layouts = Common().mChargEdeploy.mEdepolyList;
    ASSERT_EQ(layouts.size(), 2u);
    EXPECT_EQ(layouts[0].mSubChargeIndex, 2);
    EXPECT_EQ(layouts[1].mSubChargeIndex, 0);
    EXPECT_EQ(log_.errors(),
              (std::vector<std::string>{
                  "ChargeDeploySingle \"BaseEnchantMachine\": page 7 is outside its 3 pages; page "
                  "2 is used",
                  "ChargeDeploySingle \"Other\": page -2 is outside its 3 pages; page 0 is used"}));
}

}  // namespace
