// The first-enter stream over the content pack, frame by frame: a new player from an empty
// store, a returning one after a scripted time away, the login when pure play is off, the level
// editor's override, and the new-player rule for damaged saves.

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/prefs/PlayerPrefs.h"
#include "game/data/adapters/sound/SoundConst.h"
#include "game/data/drop/GameTool_DropOut.h"
#include "game/data/save/GameSaveMgr.h"
#include "game/data/save/NewPlayerGear.h"
#include "game/data/tuning/Vals_Config.h"
#include "game/fight/loop/MHHookFightSystem.h"
#include "game/fight/loop/hookFightSysProcess.h"
#include "game/shell/stream/LS_FirstEnterGame.h"
#include "tests/game_shell/support/ShellFixture.h"

namespace shell_testing {
namespace {

using Lines = std::vector<std::string>;
using Json = nlohmann::ordered_json;

bool Has(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

bool HasPrefix(const Lines& lines, const std::string& prefix) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
}

class FirstEnterTest : public ShellFixture {
protected:
    // The launcher's frame, the stage's set-up and start, then the stream's first frame.
    void EnterGame() {
        StartGame();
        Step(2);
    }
    // The stored save as a tree.
    static Json Stored() { return Json::parse(StoredSave()); }
};

TEST_F(FirstEnterTest, ANewPlayerIsSetUpAndSavedOnce) {
    EnterGame();
    const Lines screens = screens_.Take();
    EXPECT_FALSE(Has(screens, "login"));  // pure play
    EXPECT_FALSE(HasPrefix(screens, "tips"));

    const GameSave_Common& common = Common();
    EXPECT_EQ(common.mPlayerSave.mGuideState, 1);
    EXPECT_EQ(common.mLevelSave.mSection, 1);
    EXPECT_EQ(common.mLevelSave.mLevel, 1);
    EXPECT_EQ(common.mLevelSave.mLevelPage, 0);
    EXPECT_EQ(common.mLevelSave.mRunMaxLevelInfo.mMaxLevelSection, 1);
    EXPECT_EQ(common.mLevelSave.mRunMaxLevelInfo.mMaxLevel, 1);
    EXPECT_EQ(common.mChargEdeploy.mSelectEnchantSysName, NewPlayerGear::kMachine);
    // The charge system made the machine's layout; the level-1 reward raised it.
    ASSERT_NE(Common().GetCurrentDeploySingle(), nullptr);
    EXPECT_EQ(Common().GetCurrentDeploySingle()->mMaxLevel, 1);
    ASSERT_EQ(Bag().mListBagWeapon.size(), 1u);
    EXPECT_EQ(Bag().mListBagWeapon[0]._resName, NewPlayerGear::kWeapon);
    ASSERT_EQ(Bag().mListBagSkill.size(), 1u);
    EXPECT_EQ(Bag().mListBagSkill[0]._resName, NewPlayerGear::kSkill);
    EXPECT_EQ(common.GetMoney(), 0);

    EXPECT_EQ(saves(), 1);
    EXPECT_EQ(Stored()["GameSave_Common"]["mPlayerSave"]["mGuideState"], 1);
    // After the save: the Fight tab without sound, then the pages.
    const auto at = [&](const std::string& line) {
        return std::find(screens.begin(), screens.end(), line) - screens.begin();
    };
    EXPECT_LT(at("select Fight"), at("charge AllReset"));
    EXPECT_LT(at("charge AllReset"), at("map UpdateChunks"));
    EXPECT_TRUE(Has(audio_->journal(), "start " + std::string(SoundConst::BG_Music_1)));
    const MHHookFightSystem& fight = *MHHookFightSystem::instance();
    EXPECT_TRUE(fight.IsPlatying());
    const RunLevelTray& run = fight.mProcessMgr->runLevelTray();
    EXPECT_TRUE(run.equality(RunLevelTray{eMapDesignType::Main, 1, 1, 0}));
    EXPECT_EQ(fight.mProcessMgr->fightSign(), ehookFightProcess::Ready);

    Step(60);
    EXPECT_EQ(saves(), 1);
}

TEST_F(FirstEnterTest, AReturningPlayerGetsTheOfflineRewardForTheTimeSinceTheLastSave) {
    EnterGame();
    const std::int64_t money = Common().GetMoney();
    const std::size_t weapons = Bag().mListBagWeapon.size();
    const std::size_t skills = Bag().mListBagSkill.size();

    Restart(std::chrono::seconds(1000));  // 16 whole minutes, 8 loot rolls
    Step(2);
    const Lines screens = screens_.Take();
    EXPECT_EQ(Common().mPlayerSave.mGuideState, 1);
    const std::size_t newWeapons = Bag().mListBagWeapon.size() - weapons;
    const std::size_t newSkills = Bag().mListBagSkill.size() - skills;
    EXPECT_TRUE(Has(screens, "tips 离线奖励: 离线时间:00:16:40 | 离线金钱:320 | 离线武器:" +
                                 std::to_string(newWeapons) +
                                 " | 离线技能:" + std::to_string(newSkills)))
        << testing::PrintToString(screens);
    EXPECT_LE(newWeapons, 8u * 3u);
    EXPECT_LE(newSkills, 8u);
    EXPECT_EQ(Common().GetMoney(), money + 16 * 20);  // the currency of map 1-1 is 20
    // The pools were rebuilt from the rewards up to the farthest level.
    EXPECT_EQ(GameTool_DropOut::_weaponDropList, Lines{NewPlayerGear::kWeapon});
    EXPECT_EQ(saves(), 1);
}

TEST_F(FirstEnterTest, AClockSetBackGivesNothingAndTakesNothing) {
    EnterGame();
    Common().AddMoney(500);
    GameSaveMgr::Instance().SaveAll();
    Restart(-std::chrono::seconds(3600));
    Step(2);
    EXPECT_TRUE(Has(screens_.Take(),
                    "tips 离线奖励: 离线时间:00:00:00 | 离线金钱:0 | 离线武器:0 | 离线技能:0"));
    EXPECT_EQ(Common().GetMoney(), 500);
}

TEST_F(FirstEnterTest, ASaveTimeOutsideTheCalendarCountsAsNoTimeAway) {
    EnterGame();
    Common().AddMoney(500);
    GameSaveMgr::Instance().SaveAll();
    const Json good = Stored();
    // Past the year 9999, and the largest stamp; a stamp of 0 or below already counts as now.
    for (const std::int64_t stamp : {std::int64_t{253402300800000}, INT64_MAX, std::int64_t{-1}}) {
        SCOPED_TRACE(stamp);
        Json stored = good;
        stored["GameSave_Common"]["mPlayerSave"]["_SaveTime"] = stamp;
        engine::PlayerPrefs::SetString(GameSC_GameSave::kSaveName, stored.dump());
        engine::PlayerPrefs::Save();
        Restart();
        Step(2);
        EXPECT_TRUE(Has(screens_.Take(),
                        "tips 离线奖励: 离线时间:00:00:00 | 离线金钱:0 | 离线武器:0 | 离线技能:0"));
        EXPECT_EQ(Common().GetMoney(), 500);
        EXPECT_EQ(Bag().mListBagWeapon.size(), 1u);
    }
}

TEST_F(FirstEnterTest, WithPurePlayOffTheGameWaitsAtTheLogin) {
    StartGame();
    Step();
    Vals_Config::Inst()->mPurePlay = false;
    Step();
    EXPECT_TRUE(Has(screens_.Take(), "login"));
    Step(30);
    EXPECT_EQ(saves(), 0);
    EXPECT_EQ(Common().mPlayerSave.mGuideState, 0);
    screens_.LetIn();
    EXPECT_EQ(saves(), 1);
    EXPECT_EQ(Common().mPlayerSave.mGuideState, 1);
}

TEST_F(FirstEnterTest, TheLevelEditorsOverrideIsSaved) {
    LS_FirstEnterGame::mEditorMapSection = 1;
    LS_FirstEnterGame::mEditorMapLevel = 3;
    LS_FirstEnterGame::mEditorPage = 1;
    EnterGame();
    const Json saved = Stored()["GameSave_Common"]["mLevelSave"];
    EXPECT_EQ(saved["mSection"], 1);
    EXPECT_EQ(saved["mLevel"], 3);
    EXPECT_EQ(saved["mLevelPage"], 1);
    const RunLevelTray& run = MHHookFightSystem::instance()->mProcessMgr->runLevelTray();
    EXPECT_EQ(run.mLevel, 3);
    // The board has one page: the fight brings the page inside it when it builds the board.
    EXPECT_EQ(Common().mLevelSave.mLevelPage, 0);
}

TEST_F(FirstEnterTest, OnlyASaveWithNothingOfThePlayerStartsANewOneAndItIsKeptAside) {
    EnterGame();
    // A player with progress that a new set-up would overwrite: money, a farther level, the bag.
    Common().AddMoney(700);
    Common().mLevelSave.mRunMaxLevelInfo.NextLevelReset(1, 3);
    Common().mLevelSave.mLevel = 2;
    GameSaveMgr::Instance().SaveAll();
    ASSERT_EQ(Bag().mListBagWeapon.size(), 1u);

    struct Case {
        const char* what;
        std::string stored;
        bool newPlayer;
        const char* told;  // the line that says why, or null
    };
    const Json good = Stored();
    const auto without = [&](std::initializer_list<const char*> path) {
        Json changed = good;
        Json* at = &changed;
        for (auto step = path.begin(); step + 1 != path.end(); ++step) at = &(*at)[*step];
        at->erase(*(path.end() - 1));
        return changed.dump();
    };
    const auto with = [&](const char* field, Json value) {
        Json changed = good;
        changed["GameSave_Common"]["mPlayerSave"][field] = std::move(value);
        return changed.dump();
    };
    Json renamed = Json::object();
    renamed["GameSave_Gone"] = good["GameSave_Common"];
    renamed["GameSave_Bag_Gone"] = good["GameSave_Bagpack"];
    const char* keptAside =
        "The save could not be read, so a new player starts; the old save is kept under "
        "\"GameSC_GameSave.unreadable-";
    for (const Case& c :
         {Case{"not a save", "{\"GameSave_Common\": ", true, keptAside},
          Case{"neither record", renamed.dump(), true, keptAside},
          Case{"only the bag", without({"GameSave_Common"}), false, nullptr},
          Case{"only the common record", without({"GameSave_Bagpack"}), false, nullptr},
          Case{"no player part", without({"GameSave_Common", "mPlayerSave"}), false, nullptr},
          Case{"an unreadable guide state", with("mGuideState", "x"), false, nullptr},
          Case{"a guide state of 0", with("mGuideState", 0), false, nullptr},
          Case{"unreadable money", with("mMoney", "x"), false, nullptr}}) {
        SCOPED_TRACE(c.what);
        engine::PlayerPrefs::SetString(GameSC_GameSave::kSaveName, c.stored);
        engine::PlayerPrefs::Save();
        Restart();
        Step(2);
        const Lines screens = screens_.Take();
        EXPECT_EQ(HasPrefix(screens, "tips"), !c.newPlayer);
        EXPECT_EQ(Common().mPlayerSave.mGuideState, 1);
        EXPECT_EQ(HasPrefix(log_.messages(), keptAside), c.told == keptAside);
        const Json saved = Stored();
        if (c.newPlayer) {
            EXPECT_EQ(saved["GameSave_Common"]["mLevelSave"]["mRunMaxLevelInfo"]["mMaxLevel"], 1);
            EXPECT_EQ(Bag().mListBagWeapon.size(), 1u);
        } else {
            // Whatever of the player was read stays; nothing is set up over it.
            const Json read = Json::parse(c.stored);
            if (read.contains("GameSave_Common")) {
                EXPECT_EQ(Common().mLevelSave.mRunMaxLevelInfo.mMaxLevel, 3);
                EXPECT_EQ(Common().mLevelSave.mLevel, 2);
            }
            // No time away, so no offline loot: the bag is the one read, or empty.
            const std::size_t bagWeapons = read.contains("GameSave_Bagpack") ? 1u : 0u;
            EXPECT_EQ(Bag().mListBagWeapon.size(), bagWeapons);
            EXPECT_EQ(Bag().mListBagSkill.size(), bagWeapons);
            EXPECT_FALSE(HasPrefix(log_.messages(), "The save holds no player record"));
        }
        log_.clear();
    }
}

}  // namespace
}  // namespace shell_testing
