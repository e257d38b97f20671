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

TEST_F(FirstEnterTest, ASaveThatCouldNotBeReadStartsANewPlayerAndSaysWhereItIsKept) {
    EnterGame();
    Common().AddMoney(700);
    GameSaveMgr::Instance().SaveAll();
    Restart();
    Step(2);
    ASSERT_EQ(Common().mPlayerSave.mGuideState, 1);
    ASSERT_EQ(Common().GetMoney(), 700);

    struct Case {
        const char* what;
        std::string stored;
        bool newPlayer;
        const char* told;  // the line that says why, or null
    };
    const Json good = Stored();
    Json guideZero = good;
    guideZero["GameSave_Common"]["mPlayerSave"]["mGuideState"] = 0;
    Json partGone = good;
    partGone["GameSave_Common"]["mPlayerSave"]["mMoney"] = "x";
    Json commonGone = good;
    commonGone["GameSave_Gone"] = commonGone["GameSave_Common"];
    commonGone.erase("GameSave_Common");
    const char* keptAside =
        "The save could not be read, so a new player starts; the old save is kept under "
        "\"GameSC_GameSave.unreadable-";
    const char* noRecord = "The save holds no player record, so a new player starts";
    for (const Case& c : {Case{"not a save", "{\"GameSave_Common\": ", true, keptAside},
                          Case{"no common record", commonGone.dump(), true, noRecord},
                          Case{"loaded in part, guide state 1", partGone.dump(), false, nullptr},
                          Case{"loaded, guide state 0", guideZero.dump(), true, nullptr}}) {
        SCOPED_TRACE(c.what);
        engine::PlayerPrefs::SetString(GameSC_GameSave::kSaveName, c.stored);
        engine::PlayerPrefs::Save();
        Restart();
        Step(2);
        const Lines screens = screens_.Take();
        EXPECT_EQ(HasPrefix(screens, "tips"), !c.newPlayer);
        EXPECT_EQ(Common().mPlayerSave.mGuideState, 1);
        for (const char* line : {keptAside, noRecord}) {
            EXPECT_EQ(HasPrefix(log_.messages(), line), line == c.told) << line;
        }
        log_.clear();
    }
}

}  // namespace
}  // namespace shell_testing
