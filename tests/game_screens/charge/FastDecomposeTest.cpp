// The fast-decompose panels of the skill page: the toggle lists of an old save, the
// pre-selections, toggles saved at once, the selection rules, resolving (removed, paid, saved,
// redrawn), the value lines, and the mode's button as tabs switch and panels are cancelled.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/formula/GameTool_Vals.h"
#include "tests/game_screens/charge/ChargePageFixture.h"

namespace screens_testing {
namespace {

// Drives the panels through the page's own entry points and reads the selection from the cards, so
// panel, cards and save are checked together.
class FastDecomposeTest : public ChargePageFixture {
protected:
    void SetUp() override {
        ChargePageFixture::SetUp();
        Bag().mListBagWeapon.clear();
        Bag().mListBagSkill.clear();
        // Stands for a save without weapon toggles, while the skill list has one entry in place of
        // three. The panel has to bring both to full length, and the lone true must not survive.
        Common().mPlayerSave.fastSoldBtns.clear();
        Common().mPlayerSave.fastSkillSoldBtns = {true};  // of another length
    }

    static uiSubFastSold& WeaponPanel() { return *Page().mFastWeaponSold; }
    static uiSubFastSkillSold& SkillPanel() { return *Page().mFastSkillSold; }
    // Weapons come first and then skills, each in the order of its list. Tests that do not care
    // about the order sort the result.
    static std::vector<std::string> Selected() {
        std::vector<std::string> guids;
        for (const auto& card : Page().mBagPackWeaponRoot->weapons()) {
            if (card->Select()) guids.push_back(card->saveData()._Guid);
        }
        for (const auto& card : Page().mBagPackSkillRoot->skills()) {
            if (card->Select()) guids.push_back(card->saveData()._Guid);
        }
        return guids;
    }
    // Does nothing for a guid without a card, so a mistyped guid shows up only in the selection
    // checked afterwards.
    static void ClickWeapon(const std::string& guid) {
        for (const auto& card : Page().mBagPackWeaponRoot->weapons()) {
            if (card->saveData()._Guid == guid) card->BtnClickHandler();
        }
    }
};

TEST_F(FastDecomposeTest, AnOldSaveGetsAllTogglesOffAndTheWeaponTogglesPreSelect) {
    AddWeapon("q0", 0);
    AddWeapon("q1", 1);
    AddWeapon("q2", 2);
    AddWeapon("q0on", 0);
    // q0on has the quality of the first toggle but is equipped, which must keep it out of the
    // selection.
    Layout({{{0, 1}, "q0on"}});
    Page().FastSoldCanvas_Open();
    EXPECT_EQ(Common().mPlayerSave.fastSoldBtns, std::vector<bool>(4, false));
    EXPECT_TRUE(Selected().empty());
    EXPECT_TRUE(WeaponPanel().gameObject()->activeSelf());
    EXPECT_TRUE(Page().isShowFastMode());

    const int before = saves();
    // The toggle's index is the quality it selects: 0 picks q0 and 1 adds q1, while q2 stays out.
    WeaponPanel().SelectClicks(0);
    WeaponPanel().SelectClicks(1);
    EXPECT_EQ(saves(), before + 2) << "each flip is saved at once";
    EXPECT_EQ(Selected(), (std::vector<std::string>{"q0", "q1"})) << "not the equipped one";
    EXPECT_TRUE(WeaponPanel().mSelects[0]->transform()->Find("gou")->gameObject()->activeSelf());

    // While the mode is on, a click on a card flips its selection, so toggles and hand picks work
    // on the same state.
    ClickWeapon("q1");  // by hand
    EXPECT_EQ(Selected(), (std::vector<std::string>{"q0"}));
    ClickWeapon("q1");
    ClickWeapon("q2");
    // Before this flip q0, q1 and q2 are selected. It turns toggle 1 off and leaves 0 on, and the
    // selection is then rebuilt from the toggles, so q0 alone remains.
    WeaponPanel().SelectClicks(1);
    EXPECT_EQ(Selected(), (std::vector<std::string>{"q0"}))
        << "every toggle applies again: q1 and the hand-picked q2 unselected";
}

TEST_F(FastDecomposeTest, WithNothingEquippedOneWeaponAlwaysStays) {
    AddWeapon("a");
    AddWeapon("b");
    AddWeapon("c");
    // No weapon is equipped, so selecting all three would leave the player without one. The limit
    // is tested at the third click.
    Layout({});
    Page().FastSoldCanvas_Open();
    ClickWeapon("a");
    ClickWeapon("b");
    ClickWeapon("c");
    EXPECT_EQ(Selected(), (std::vector<std::string>{"a", "b"})) << "the third is refused";
    ClickWeapon("a");
    EXPECT_EQ(Selected(), (std::vector<std::string>{"b"}));
}

TEST_F(FastDecomposeTest, TheSkillPanelKeepsTheStrongestOfEachKind) {
    // Of the four thump skills, strong is kept for its extra attack of 9, so weak with 1 and mid
    // with 5 are selected. rare has the lowest attack but quality 2 and is left alone, and alone
    // is the single skill of its kind.
    AddSkill("weak", kThump, 0, 1.0f);
    AddSkill("strong", kThump, 0, 9.0f);
    AddSkill("mid", kThump, 1, 5.0f);
    AddSkill("rare", kThump, 2, 0.5f);
    AddSkill("alone", kPlain, 0, 1.0f);
    // The skill tab has to be chosen before the mode is opened, since the open tab decides which
    // panel appears.
    Page().SelectTab(Page().mBpTab_Skill.get(), false);
    Page().AllReset();
    Page().FastSoldCanvas_Open();
    EXPECT_TRUE(SkillPanel().gameObject()->activeSelf());
    EXPECT_EQ(Common().mPlayerSave.fastSkillSoldBtns, std::vector<bool>(3, false));
    std::vector<std::string> selected = Selected();
    std::sort(selected.begin(), selected.end());
    EXPECT_EQ(selected, (std::vector<std::string>{"mid", "weak"}));
    // The flip is stored in the save, yet the selection must stay as it was when the panel opened.
    SkillPanel().SelectClicks(0);
    EXPECT_EQ(Common().mPlayerSave.fastSkillSoldBtns, (std::vector<bool>{true, false, false}));
    std::vector<std::string> after = Selected();
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, selected) << "skill toggles select nothing";
}

// The weapon panel's value line shows the player's money and what the decompose pays; resolving
// removes the unequipped selection, pays exactly that, saves, redraws and empties the count.
TEST_F(FastDecomposeTest, ResolvingPaysWhatTheValueLineShows) {
    for (const char* guid : {"a", "b"}) {
        // Quality 1 puts both weapons under the toggle clicked below, while kept with quality 2
        // stays out and remains in the bag.
        BagWeaponSaveStruct& weapon = AddWeapon(guid, 1);
        weapon._droplevel = 3;
        weapon._intensifylevel = 10;  // enhanced: its decompose pays back part of that
    }
    AddWeapon("kept", 2);
    Layout({});
    Common().mPlayerSave.mMoney = 1000;
    Page().FastSoldCanvas_Open();
    WeaponPanel().SelectClicks(1);
    // Worked out before resolving, because the two records are gone from the bag afterwards.
    const std::int64_t gain = GameTool_Vals::ResolveWeapon(*Bag().GetBagWeaponSaveFormGuid("a")) +
                              GameTool_Vals::ResolveWeapon(*Bag().GetBagWeaponSaveFormGuid("b"));
    // With a gain of zero the money checks below would pass even if nothing were paid.
    ASSERT_GT(gain, 0);
    EXPECT_EQ(WeaponPanel().mChips->text(),
              "1000<color=#55CAB3>+" + std::to_string(gain) + "</color>");
    EXPECT_TRUE(WeaponPanel().mShowNumber->activeSelf());
    EXPECT_EQ(WeaponPanel().mShowText->text(), "2<size=15>件</size>");
    TakeSounds();
    const int before = saves();

    WeaponPanel().ResolveBtn();

    EXPECT_EQ(Common().GetMoney(), 1000 + gain);
    EXPECT_EQ(Bag().mListBagWeapon.size(), 1u);
    EXPECT_EQ(saves(), before + 1);
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"event:/UI/UI_Decompose"});
    // No redraw is asked for here, so the single card shows that ResolveBtn redraws the list
    // itself.
    EXPECT_EQ(Page().mBagPackWeaponRoot->weapons().size(), 1u);
    EXPECT_FALSE(WeaponPanel().mShowNumber->activeSelf());
    EXPECT_EQ(WeaponPanel().mChips->text(),
              std::to_string(1000 + gain) + "<color=#55CAB3>+0</color>");
    EXPECT_TRUE(WeaponPanel().gameObject()->activeSelf()) << "the panel stays open";

    // With an empty selection the button pays nothing and plays no sound, but it does write the
    // save once more.
    WeaponPanel().ResolveBtn();  // nothing selected
    EXPECT_EQ(Common().GetMoney(), 1000 + gain);
    EXPECT_EQ(saves(), before + 2) << "still saved";
    EXPECT_TRUE(TakeSounds().empty());
}

// Cancelling a panel, or the guide closing it, also leaves the mode, so cards can be dragged
// again; switching bag tabs closes the open panel.
TEST_F(FastDecomposeTest, CancelAndTabSwitchesLeaveTheMode) {
    AddWeapon("a");
    AddWeapon("b");
    Layout({});
    struct Case {
        const char* what;
        // A plain function pointer is enough, since the closing steps capture nothing and reach
        // the page through the static Page().
        void (*close)();
    };
    const std::vector<Case> cases{
        {"cancel", [] { Page().mFastWeaponSold->CancelBtn(); }},
        {"the guide", [] { Page().ForceUnActiveToGuide(); }},
        {"the skill tab", [] { Page().SelectTab(Page().mBpTab_Skill.get(), true); }},
        {"the Skill tab opened again", [] { Page().Show(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each round starts from the weapon tab, because the skill tab case leaves the page on the
        // other one.
        Page().SelectTab(Page().mBpTab_Weapon.get(), false);
        Page().FastSoldCanvas_Open();
        // Puts a card into the selection, so the mode is left with a choice still pending and not
        // just from its initial state.
        ClickWeapon("a");
        ASSERT_TRUE(Page().isShowFastMode());
        // The button's second sprite stands for the open mode and the first for the closed one,
        // which ties its look to isShowFastMode.
        EXPECT_TRUE(Page().mBtnFastSold->mSpriteObjs[1]->activeSelf());
        c.close();
        EXPECT_FALSE(Page().isShowFastMode());
        EXPECT_FALSE(Page().mFastWeaponSold->gameObject()->activeSelf());
        EXPECT_TRUE(Page().mBtnFastSold->mSpriteObjs[0]->activeSelf());
    }
    Page().SelectTab(Page().mBpTab_Weapon.get(), false);
    Page().FastSoldCanvas_Open();
    // The same call opens and closes: the second one leaves the mode, and no card may stay
    // selected after it.
    Page().FastSoldCanvas_Open();
    EXPECT_FALSE(Page().isShowFastMode()) << "the button closes it too";
    EXPECT_TRUE(Selected().empty());
}

}  // namespace
}  // namespace screens_testing
