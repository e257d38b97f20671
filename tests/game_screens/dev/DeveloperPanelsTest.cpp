// The developer panels: absent from a game started without --developer, opened under the top UI
// root with it; the debug group folding, winning the board at once, the level editor's entry
// hidden, granting a skill and a weapon (random affixes or the listed ones), setting the money
// (typed, and typed wrong), jumping to a far level, and the far levels refused before anything
// changes. The immediate-mode overlay's controls and calls.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/scene/Object.h"
#include "engine/ui/FrameDrawList.h"
#include "framework/utils/tool/ToolCore.h"
#include "game/data/global/MHGlobalData.h"
#include "game/data/tuning/Vals_LevelInfo.h"
#include "game/fight/loop/MHHookFightSystem.h"
#include "game/fight/loop/hookFightSysProcess.h"
#include "game/screens/charge/uiPageCharge.h"
#include "game/screens/dev/BackgroundControlForm.h"
#include "game/screens/dev/DebugCanvas.h"
#include "game/screens/dev/DeveloperPanels.h"
#include "game/screens/dev/GameGUITest.h"
#include "tests/engine/ui/UiInputFixture.h"
#include "tests/game_screens/support/ScreensFixture.h"

namespace screens_testing {
namespace {

// Drives the developer tools by calling the panels' handlers on a started game and compares the
// save, the fight's state and the log before and after. Enable() has to come before
// StartPlaying(), which makes the panels, and the flag is put back after each test. The form's
// handlers read its text fields, so the tests fill these first; AddWeapon() also takes drop level,
// quality and affix list from the BackgroundControl. The overlay is tested apart from the game,
// through scripted clicks and the built draw list.
constexpr const char* kSword = "deploy_weapon_steelgrain";
constexpr const char* kThump = "deploy_enchan_thump2hits";

engine::GameObject* TopUI() {
    return MHGlobalData::instance()->mTopUI.get();
}

class WithoutDeveloperTest : public ScreensFixture {};

TEST_F(WithoutDeveloperTest, NoPanelIsMadeAndNothingOpensThem) {
    // Checked first, so that a flag left on by another test is reported as such and not as an
    // unexpected panel.
    ASSERT_FALSE(DeveloperPanels::Enabled());
    StartPlaying();
    // As many frames as the other tests take to reach the fight, so a panel opened late would be
    // found too.
    Step(40);
    EXPECT_EQ(engine::Object::FindObjectOfType<DebugCanvas>(), nullptr);
    EXPECT_EQ(ToolCore::FindScriptInChild<BackgroundControl>(TopUI()), nullptr);
    EXPECT_EQ(ToolCore::FindScriptInChild<BackgroundControlForm>(TopUI()), nullptr);
    // Even an explicit request is turned down while the flag is off.
    EXPECT_EQ(DeveloperPanels::OpenUnder(TopUI()), nullptr);
}

class DeveloperPanelsTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        DeveloperPanels::Enable(true);
        StartPlaying();
        // The panels are there as soon as play has started, without a step. A failed assertion
        // here keeps the test body from running, so the tests use both pointers unchecked.
        debug_ = ToolCore::FindScriptInChild<DebugCanvas>(TopUI());
        ASSERT_NE(debug_, nullptr);
        form_ = ToolCore::FindScriptInChild<BackgroundControlForm>(TopUI());
        ASSERT_NE(form_, nullptr);
    }
    void TearDown() override {
        // Runs even when SetUp() has failed, so the flag does not carry over to the next test in
        // the process.
        DeveloperPanels::Enable(false);
        ScreensFixture::TearDown();
    }

    static hookFightSysProcess& Fight() { return *MHHookFightSystem::instance()->mProcessMgr; }
    BackgroundControl& Control() { return *form_->mControl; }
    // The save's farthest and current level, "far s-l, at s-l-p".
    static std::string Levels() {
        // Puts five fields into one text, so they can be compared in one go: level 5 of section 1,
        // reached and being played at page 0, reads "far 1-5, at 1-5-0".
        const LevelSaveStruct& level = Common().mLevelSave;
        return "far " + std::to_string(level.mRunMaxLevelInfo.mMaxLevelSection) + "-" +
               std::to_string(level.mRunMaxLevelInfo.mMaxLevel) + ", at " +
               std::to_string(level.mSection) + "-" + std::to_string(level.mLevel) + "-" +
               std::to_string(level.mLevelPage);
    }

    DebugCanvas* debug_ = nullptr;
    BackgroundControlForm* form_ = nullptr;
};

TEST_F(DeveloperPanelsTest, TheGroupFoldsAndTheEditorEntryIsHidden) {
    engine::GameObject& group = *debug_->mDownSwitch;
    EXPECT_FALSE(group.activeInHierarchy());
    // Asked with activeSelf, because the entry's own switch has to hide it and not some inactive
    // parent.
    EXPECT_FALSE(debug_->mEdiorMap->activeSelf());
    debug_->SwitchDownFunction();
    EXPECT_TRUE(group.activeInHierarchy());
    debug_->SwitchDownFunction();
    EXPECT_FALSE(group.activeInHierarchy());
}

TEST_F(DeveloperPanelsTest, KillAllWinsTheBoardAtOnce) {
    // The steps bring the new board into its fight, and the assertion makes sure there is one to
    // win.
    Step(40);
    ASSERT_EQ(Fight().fightSign(), ehookFightProcess::Fighting);
    const std::int64_t money = Common().GetMoney();
    const int before = saves();
    // The win, its payout and its single save all happen within the call; no step follows before
    // the checks.
    debug_->KillAll();
    EXPECT_EQ(Fight().fightSign(), ehookFightProcess::Over);
    EXPECT_GT(Common().GetMoney(), money) << "the board's money is paid";
    EXPECT_EQ(saves(), before + 1);
}

TEST_F(DeveloperPanelsTest, TheFormGrantsASkillAndAWeaponShownOnTheSkillPage) {
    const std::size_t skills = Bag().mListBagSkill.size();
    const std::size_t weapons = Bag().mListBagWeapon.size();
    int before = saves();
    form_->mSkillName->SetText(kThump);
    form_->AddSkill();
    ASSERT_EQ(Bag().mListBagSkill.size(), skills + 1);
    EXPECT_EQ(Bag().mListBagSkill.back()._resName, kThump);
    EXPECT_EQ(saves(), before + 1);

    // Set below the lowest drop level on purpose: 0 must come out as 1.
    Control().mDropLevel = 0;
    form_->mWeaponName->SetText(kSword);
    form_->AddWeapon();
    ASSERT_EQ(Bag().mListBagWeapon.size(), weapons + 1);
    const BagWeaponSaveStruct& weapon = Bag().mListBagWeapon.back();
    EXPECT_EQ(weapon._resName, kSword);
    EXPECT_EQ(weapon._quality, Control().mWStar);
    EXPECT_EQ(weapon._droplevel, 1) << "at least drop level 1";
    EXPECT_FALSE(weapon._affixs.empty()) << "random affixes";
    EXPECT_EQ(saves(), before + 2);
    // The page behind the form has to list the new weapon without being opened again.
    EXPECT_EQ(uiPageCharge::Current()->mBagPackWeaponRoot->weapons().size(), weapons + 1);
    EXPECT_EQ(log_.messages().back(), std::string("成功添加武器:") + kSword);

    // Borrowed from the weapon just rolled, so the name is one the game knows, and copied as a
    // string because the next grant may move the records.
    const std::string affix = Bag().mListBagWeapon.back()._affixs.front()._resName;
    // The same affix twice, to show that a filled list replaces the random choice and that a
    // repeated entry is kept.
    Control().mAffixList = {affix, affix};
    form_->AddWeapon();
    ASSERT_EQ(Bag().mListBagWeapon.size(), weapons + 2);
    ASSERT_EQ(Bag().mListBagWeapon.back()._affixs.size(), 2u);
    EXPECT_EQ(Bag().mListBagWeapon.back()._affixs[1]._resName, affix) << "the listed affixes";

    // Taken anew, since the grant with the listed affixes came after the last comparison.
    before = saves();
    // Empty and unknown names are refused without a save and without an error; the log check at
    // the end covers this loop too.
    for (const std::string name : {"", "no_such_definition"}) {
        form_->mSkillName->SetText(name);
        form_->mWeaponName->SetText(name);
        form_->AddSkill();
        form_->AddWeapon();
    }
    EXPECT_EQ(Bag().mListBagSkill.size(), skills + 1);
    EXPECT_EQ(Bag().mListBagWeapon.size(), weapons + 2);
    EXPECT_EQ(saves(), before);
    for (const auto& line : log_.errors()) ADD_FAILURE() << line;
}

TEST_F(DeveloperPanelsTest, TheMoneyIsSetAsTypedAndABadNumberSetsNothing) {
    form_->mMoney->SetText("123456");
    const int before = saves();
    form_->SetMoney();
    EXPECT_EQ(Common().GetMoney(), 123456);
    EXPECT_EQ(saves(), before + 1);
    // The whole text has to be a number: reading just its leading digits would set the money to
    // 12.
    form_->mMoney->SetText("12k");
    form_->SetMoney();
    EXPECT_EQ(Common().GetMoney(), 123456);
    EXPECT_EQ(saves(), before + 1);
    // Comparing with a list of one also shows that the good number before it logged no error.
    EXPECT_EQ(log_.errors(), std::vector<std::string>{"BackgroundControlForm: the money must be "
                                                      "a whole number, not \"12k\""});
}

TEST_F(DeveloperPanelsTest, AFarLevelBecomesTheFarthestAndTheNextBoardIsThere) {
    // Read from the tuning, so the test still holds when section 1 gains or loses levels.
    const int last = Vals_LevelInfo::Inst()->GetMaxLevels(1);
    Step(40);
    ASSERT_EQ(Fight().fightSign(), ehookFightProcess::Fighting);
    form_->mSection->SetText("1");
    form_->mLevel->SetText(std::to_string(last));
    const int before = saves();
    // The jump is written to the save at once: farthest and current level move together, and the
    // page and mExps go back to 0.
    form_->GotoFar();
    const std::string level = "1-" + std::to_string(last);
    EXPECT_EQ(Levels(), "far " + level + ", at " + level + "-0");
    EXPECT_EQ(Common().mLevelSave.mRunMaxLevelInfo.mExps, 0.0f);
    EXPECT_EQ(saves(), before + 1);
    EXPECT_EQ(Fight().fightSign(), ehookFightProcess::Over) << "the board is broken off";
    // The old board ends within the call, but the board of the new level is looked for after some
    // frames.
    Step(10);
    EXPECT_EQ(Fight().runLevelTray().mLevel, last);
}

TEST_F(DeveloperPanelsTest, ALevelTheTuningDoesNotHaveIsRefusedBeforeAnythingChanges) {
    const int sections = Vals_LevelInfo::Inst()->GetMaxSections();
    const int last = Vals_LevelInfo::Inst()->GetMaxLevels(1);
    struct Case {
        std::string section, level;
        // True for whole numbers that the tuning has no level for, which log one error; a text
        // that is no whole number is turned down without one.
        bool reported;
    };
    // Both ends of the range are tried: 0 lies below the first level and last + 1 just above the
    // last. "-1" is still a whole number and is reported, while "2.5" is not and stays silent.
    const std::vector<Case> cases = {
        {"0", "1", true},
        {"1", "0", true},
        {"1", std::to_string(last + 1), true},
        {std::to_string(sections + 1), "1", true},
        {"-1", "2", true},
        {"x", "1", false},
        {"1", "2.5", false},
        {"", "", false},
    };
    // All cases run against the same fight, so finding it still Fighting after each one shows that
    // a refusal does not break off the board.
    Step(40);
    const std::string levels = Levels();
    const int before = saves();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section + "-" + c.level);
        log_.clear();
        form_->mSection->SetText(c.section);
        form_->mLevel->SetText(c.level);
        form_->GotoFar();
        EXPECT_EQ(Levels(), levels);
        EXPECT_EQ(saves(), before);
        EXPECT_EQ(Fight().fightSign(), ehookFightProcess::Fighting);
        EXPECT_EQ(log_.errors().size(), c.reported ? 1u : 0u);
    }
}

// Builds on the UI input fixture, since the overlay needs clicks and a draw list but no started
// game.
class GameGUITestTest : public testing_support::UiInputFixture {};

TEST_F(GameGUITestTest, ItsLabelAndButtonsStandBelowTheRowOffsetAndCallWhenSet) {
    GameGUITest* gui = engine::GameObject::Create("GuiTest")->AddComponent<GameGUITest>();
    gui->nowIndex = 2;  // y = 100 pixels from the top
    gui->mStageName = "第一关";
    std::vector<std::string> calls;
    // mNext alone is set at first, so a click on the other button shows what happens without a
    // call.
    gui->mNext = [&calls] { calls.push_back("next"); };
    // On the 960-pixel-high screen both buttons span y 710 .. 760 from the bottom.
    struct Case {
        const char* what;
        engine::Vector2 at;
        std::vector<std::string> calls;
    };
    // Counted from the top, the band of 710 .. 760 is 200 .. 250, a hundred pixels below the row
    // offset of 100. 735 is its middle and 770 lies ten pixels above it; x 125 and 225 tell the
    // two buttons apart.
    const std::vector<Case> cases = {
        {"next", {225, 735}, {"next"}},
        {"last, without its call", {125, 735}, {}},
        {"above both", {225, 770}, {}},
    };
    for (const Case& c : cases) {
        calls.clear();
        script.Click(c.at);
        Play();
        EXPECT_EQ(calls, c.calls) << c.what;
    }
    // The click below repeats the second case at the same spot, so the call alone accounts for the
    // different outcome.
    gui->mLast = [&calls] { calls.push_back("last"); };
    calls.clear();
    script.Click({125, 735});
    Play();
    EXPECT_EQ(calls, std::vector<std::string>{"last"});

    const engine::DrawList list = engine::BuildDrawList();
    // The overlay's items are in the last pass, the one drawn over the others.
    const engine::DrawPass& overlay = list.passes.back();
    // Fatal on a mismatch, as the checks below index the items: the boxes are 1 and 3, the texts
    // 0, 2 and 4.
    ASSERT_EQ(overlay.items.size(), 5u);  // the label, then each button's box and text
    EXPECT_EQ(overlay.items[0].text.text, "第一关");
    EXPECT_EQ(overlay.items[2].text.text, GameGUITest::kLast);
    EXPECT_EQ(overlay.items[4].text.text, GameGUITest::kNext);
}

}  // namespace
}  // namespace screens_testing
