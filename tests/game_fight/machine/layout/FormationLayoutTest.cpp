// The saved machine layouts as the fight and the editor see them: selecting a page, layouts made
// on demand, the working copies over the save (comparison, writing back, removals from the bag),
// and the binding of a working copy to its saved layout while the save's list grows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "game/data/save/GameSaveMgr.h"
#include "game/data/save/GameSave_Bagpack.h"
#include "game/data/save/GameSave_Common.h"
#include "game/fight/machine/layout/MHChargeSystem.h"
#include "tests/game_fight/support/FightFixture.h"

namespace {

// Most tests here first shape the save's layout list through Deploys() and SaveLayout, then call
// MakeChargeSystem, which builds the working layouts from what the save holds at that moment.
// Edits then go to the cells of a CSE_Root and reach the saved page only through Write or
// SaveCurrentRoot. The expectations therefore look at two sides, the working cells and the records
// in the save, and several compare addresses to show that both refer to the same record.
constexpr const char* kMachine = "BaseEnchantMachine";  // three pages in the pack's tuning

class FormationLayoutTest : public game_fight_testing::FightFixture {
protected:
    // Hands out a reference to the save itself, so what a test changes here is what the charge
    // system reads, and what the system writes shows up here.
    ChargeDeploySaveStruct& Deploys() { return Common().mChargEdeploy; }

    // A layout of `name` whose current page holds the placements.
    void SaveLayout(const std::string& name, std::vector<ChargeDeployGrid> placements) {
        ChargeDeploySingle layout;
        layout.mSelectEnchantSysName = name;
        layout.mMaxLevel = 1;
        // Init runs before the placements go in, because the next line indexes page 0 and needs
        // that page to exist.
        layout.Init();
        // Page 0 is the current page only while mSubChargeIndex is 0; a test that works on another
        // page sets the index and fills that page itself.
        layout.mPages[0].mCDGridList = std::move(placements);
        // Appends without looking for the name, so calling twice with one name leaves two layouts
        // of it. Growing the list can also invalidate references to earlier entries.
        Deploys().mEdepolyList.push_back(std::move(layout));
    }
};

TEST_F(FormationLayoutTest, SetCurremtIndexClampsToTheTuningsPages) {
    struct Case {
        int asked;
        int stored;
    };
    // Three pages give the indexes 0 to 2, so 3 and 99 end as 2 and negative numbers as 0. The
    // order matters because the cases share one charge system: -1 follows a stored 2, so a call
    // that merely ignored it would leave 2 and fail.
    const std::vector<Case> cases{{0, 0}, {2, 2}, {3, 2}, {99, 2}, {-1, 0}, {-50, 0}};
    MHChargeSystem& charge = MakeChargeSystem();
    for (const Case& c : cases) {
        charge.mSaveHandler->SetCurremtIndex(kMachine, c.asked);
        EXPECT_EQ(charge.mSaveHandler->GetDeploySingle(kMachine)->mSubChargeIndex, c.stored)
            << "asked " << c.asked;
        EXPECT_EQ(Deploys().mSelectEnchantSysName, kMachine);
    }
}

TEST_F(FormationLayoutTest, SetCurremtIndexOfAnUnknownMachineChangesNothing) {
    MHChargeSystem& charge = MakeChargeSystem();
    // A copy by value, taken after the system is built and before the call, so a difference can
    // come only from SetCurremtIndex. A reference would compare the save with itself.
    const ChargeDeploySaveStruct before = Deploys();
    charge.mSaveHandler->SetCurremtIndex("NoSuchMachine", 1);
    EXPECT_EQ(Deploys().mSelectEnchantSysName, before.mSelectEnchantSysName);
    EXPECT_EQ(Deploys().mEdepolyList, before.mEdepolyList);
}

TEST_F(FormationLayoutTest, ASelectedMachineWithoutLayoutGetsThreeEmptyPages) {
    Deploys().mEdepolyList.clear();
    Deploys().mSelectEnchantSysName = "Fresh";
    MHChargeSystem& charge = MakeChargeSystem();
    ChargeDeploySingle* layout = charge.mSaveHandler->GetCurrentDeploy();
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->mSelectEnchantSysName, "Fresh");
    EXPECT_EQ(layout->mMaxLevel, 0);
    EXPECT_EQ(layout->mSubChargeIndex, 0);
    // Comparing with three default pages checks the count and the emptiness of each page at once.
    EXPECT_EQ(layout->mPages, std::vector<ChargeDeploySubPage>(3));
    ASSERT_EQ(Deploys().mEdepolyList.size(), 1u);
    // The same address, not just equal content: the caller gets the record inside the save's list,
    // so writing through the pointer changes the save.
    EXPECT_EQ(layout, &Deploys().mEdepolyList[0]);
    EXPECT_EQ(charge.mEidtor->curentCSE()->saveData(), layout);
    EXPECT_EQ(charge.mSaveHandler->GetCurrentDeploy(), layout) << "made once";
    EXPECT_EQ(Deploys().mEdepolyList.size(), 1u);
}

TEST_F(FormationLayoutTest, ASaveWithoutSelectionHasNoCurrentLayoutAndMakesNone) {
    Deploys().mEdepolyList.clear();
    // Takes the selection away altogether, which is a different state from a selected name that
    // has no layout.
    Deploys().mSelectEnchantSysName.reset();
    MHChargeSystem& charge = MakeChargeSystem();
    EXPECT_EQ(charge.mEidtor->curentCSE(), nullptr);
    EXPECT_EQ(charge.mSaveHandler->GetCurrentDeploy(), nullptr);
    EXPECT_EQ(log_.errors(),
              std::vector<std::string>{"ChargeSystem_SaveHandler: the save selects no machine"});
    EXPECT_TRUE(Deploys().mEdepolyList.empty());
}

TEST_F(FormationLayoutTest, InitBindsEveryLayoutAndTheLastOfTheSelectedName) {
    Deploys().mEdepolyList.clear();
    SaveLayout("A", {{0, 1, "w1"}});
    SaveLayout(kMachine, {{1, 1, "w2"}});
    SaveLayout(kMachine, {{0, 2, "s1"}});
    Deploys().mSelectEnchantSysName = kMachine;
    MHChargeSystem& charge = MakeChargeSystem();
    const auto& roots = charge.mEidtor->roots();
    // The roots stand in the order of the saved list, which is why roots[1] and roots[2] below are
    // the two layouts of the same name.
    ASSERT_EQ(roots.size(), 3u);
    EXPECT_EQ(charge.mEidtor->curentCSE(), roots[2].get());
    // Only the third layout has a skill placement, so "s1" proves which of the two was loaded.
    EXPECT_EQ(charge.mEidtor->curentCSE()->skillList().front()->value(), "s1");
    EXPECT_EQ(charge.mEidtor->GetCSERoot(kMachine), roots[1].get()) << "the first of the name";
}

// Each edit cell stands in the all list and in the list of its row's kind; comparison and
// writing back see exactly the occupied cells.
TEST_F(FormationLayoutTest, WorkingCellsCompareAndWriteBack) {
    Deploys().mEdepolyList.clear();
    SaveLayout(kMachine, {{0, 1, "w1"}, {0, 2, "s1"}});
    Deploys().mSelectEnchantSysName = kMachine;
    CSE_Root& root = *MakeChargeSystem().mEidtor->curentCSE();
    ASSERT_EQ(root.singleList().size(), 2u);
    EXPECT_EQ(root.weaponList().size(), 1u);
    EXPECT_EQ(root.skillList().size(), 1u);
    // CheckSelfConformToSave returns true when the working cells differ from the saved page and
    // false when they match, so false is the expected answer for an untouched layout.
    EXPECT_FALSE(root.CheckSelfConformToSave()) << "as loaded";

    // Asking for a cell that does not exist yet makes it: the skill list grows from 1 to 2
    // although nothing is placed.
    root.GetCesSingleData({1, 3});  // asked for, left empty
    EXPECT_FALSE(root.CheckSelfConformToSave()) << "an empty cell where nothing is placed";
    EXPECT_EQ(root.skillList().size(), 2u);

    root.GetCesSingleData({0, 1})->SetData("w9");
    EXPECT_TRUE(root.CheckSelfConformToSave()) << "another guid";
    // Putting the old guid back clears the difference, so the check compares values and does not
    // remember that an edit took place.
    root.GetCesSingleData({0, 1})->SetData("w1");
    EXPECT_FALSE(root.CheckSelfConformToSave()) << "moved back";
    root.GetCesSingleData({0, 2})->UnSetData();
    EXPECT_TRUE(root.CheckSelfConformToSave()) << "an emptied cell over a placement";
    root.GetCesSingleData({1, 3})->SetData("s2");

    // The emptied {0, 2} drops out, {0, 1} stays with "w1" and {1, 3} joins with "s2", so two
    // placements remain.
    root.Write();
    EXPECT_EQ(root.saveData()->mPages[0].mCDGridList,
              (std::vector<ChargeDeployGrid>{{0, 1, "w1"}, {1, 3, "s2"}}));
    EXPECT_FALSE(root.CheckSelfConformToSave());

    // Emptied cells stay in the list, so the loop can walk it while it clears them.
    for (const auto& cell : root.singleList()) cell->UnSetData();
    root.Write();
    EXPECT_TRUE(root.saveData()->mPages[0].mCDGridList.empty());
}

// A single removal from the bag empties the guid's weapon cells in every working layout and
// leaves skill cells, the saved layouts and the bag's other records alone.
TEST_F(FormationLayoutTest, ABagRemovalEmptiesEveryWorkingLayout) {
    Deploys().mEdepolyList.clear();
    SaveLayout(kMachine, {{0, 1, "gone"}, {1, 1, "kept"}});
    SaveLayout("Other", {{1, 1, "gone"}, {0, 2, "gone"}});
    Deploys().mSelectEnchantSysName = kMachine;
    BagWeaponSaveStruct gone;
    gone._Guid = "gone";
    Bag().AddWeapons(gone);
    // Built before the removal, so that working layouts already exist when the guid leaves the
    // bag.
    MHChargeSystem& charge = MakeChargeSystem();

    ASSERT_TRUE(Bag().ReMoveWeapon(Bag().GetBagWeaponSaveFormGuid("gone")));

    const auto& roots = charge.mEidtor->roots();
    // The second number of a position sets the kind of cell: 1 is a weapon row, 2 and 3 are skill
    // rows. "gone" is therefore cleared at {0, 1} and, in the layout that is not current, at {1,
    // 1}.
    EXPECT_TRUE(roots[0]->GetCesSingleData({0, 1})->isEmpty());
    EXPECT_EQ(roots[0]->GetCesSingleData({1, 1})->value(), "kept");
    EXPECT_TRUE(roots[1]->GetCesSingleData({1, 1})->isEmpty());
    EXPECT_EQ(roots[1]->GetCesSingleData({0, 2})->value(), "gone") << "a skill cell";
    EXPECT_EQ(Deploys().mEdepolyList[1].mPages[0].mCDGridList.size(), 2u) << "the save keeps it";

    // The saved page loses the placement only now, when this working layout is written back.
    roots[0]->Write();
    EXPECT_EQ(Deploys().mEdepolyList[0].mPages[0].mCDGridList,
              (std::vector<ChargeDeployGrid>{{1, 1, "kept"}}));
}

TEST_F(FormationLayoutTest, ASkillRemovalEmptiesOnlySkillCells) {
    Deploys().mEdepolyList.clear();
    // One guid on a weapon cell and two skill cells, so only the kind of the removal can decide
    // which cells are emptied.
    SaveLayout(kMachine, {{0, 1, "same"}, {0, 2, "same"}, {1, 3, "same"}});
    Deploys().mSelectEnchantSysName = kMachine;
    BagSkillSaveStruct skill;
    skill._Guid = "same";
    Bag().AddSkill(skill);
    CSE_Root& root = *MakeChargeSystem().mEidtor->curentCSE();
    ASSERT_TRUE(Bag().ReMoveSkill(Bag().GetBagSkillSaveFormRes("same")));
    EXPECT_EQ(root.GetCesSingleData({0, 1})->value(), "same");
    EXPECT_TRUE(root.GetCesSingleData({0, 2})->isEmpty());
    EXPECT_TRUE(root.GetCesSingleData({1, 3})->isEmpty());
}

// Layouts made later move the save's records in memory; a working layout still writes into its
// own layout.
TEST_F(FormationLayoutTest, AWorkingLayoutStaysBoundWhileTheSaveListGrows) {
    Deploys().mEdepolyList.clear();
    SaveLayout(kMachine, {{0, 1, "w1"}});
    Deploys().mSelectEnchantSysName = kMachine;
    MHChargeSystem& charge = MakeChargeSystem();
    CSE_Root& root = *charge.mEidtor->curentCSE();
    // None of these names is in the save, so each request adds a layout: 1 + 40 gives the 41
    // checked below.
    for (int machine = 0; machine < 40; ++machine) {
        ASSERT_NE(charge.mEidtor->GetCSERoot("M" + std::to_string(machine)), nullptr);
    }
    ASSERT_EQ(Deploys().mEdepolyList.size(), 41u);
    root.GetCesSingleData({1, 1})->SetData("w2");
    root.Write();
    // saveData() is asked again after the growth; a pointer kept from before the loop could point
    // at memory the list has left.
    EXPECT_EQ(root.saveData(), &Deploys().mEdepolyList[0]);
    EXPECT_EQ(Deploys().mEdepolyList[0].mPages[0].mCDGridList.size(), 2u);
    EXPECT_EQ(charge.mSaveHandler->GetCurrentDeploy(), &Deploys().mEdepolyList[0]);
}

// The page's save button reads CheckEquipIsDif: a difference of the current page, or a current
// layout that is not the saved selected machine.
TEST_F(FormationLayoutTest, CheckEquipIsDifSeesEditsUndoingAndTheSelectedMachine) {
    Deploys().mEdepolyList.clear();
    SaveLayout(kMachine, {{0, 1, "w1"}});
    Deploys().mSelectEnchantSysName = kMachine;
    MHChargeSystem& charge = MakeChargeSystem();
    ChargeSystem_EditorHandler& editor = *charge.mEidtor;
    CSE_Root& root = *editor.curentCSE();
    EXPECT_FALSE(editor.CheckEquipIsDif()) << "as loaded";
    // The same guid on another cell: the number of placements and their guids match the save, so
    // only the position makes the difference.
    root.GetCesSingleData({1, 1})->SetData("w1");
    root.GetCesSingleData({0, 1})->UnSetData();
    EXPECT_TRUE(editor.CheckEquipIsDif()) << "moved";
    root.GetCesSingleData({1, 1})->UnSetData();
    root.GetCesSingleData({0, 1})->SetData("w1");
    EXPECT_FALSE(editor.CheckEquipIsDif()) << "moved back by hand";
    // The cells still match the saved page, so the true below comes from the machine name alone.
    Deploys().mSelectEnchantSysName = "Other";
    EXPECT_TRUE(editor.CheckEquipIsDif()) << "another machine selected";
}

// SaveCurrentRoot writes exactly the occupied cells into the current page, selects the machine
// with its page and writes the whole save once.
TEST_F(FormationLayoutTest, SaveCurrentRootWritesTheWorkingLayoutAndTheSave) {
    Deploys().mEdepolyList.clear();
    SaveLayout(kMachine, {{0, 1, "w1"}, {0, 2, "s1"}});
    // Makes page 1 current before the system is built, so the working layout loads from that page
    // and has to be written back to it.
    Deploys().mEdepolyList[0].mSubChargeIndex = 1;
    Deploys().mEdepolyList[0].mPages[1].mCDGridList = {{0, 1, "w1"}, {0, 2, "s1"}};
    Deploys().mSelectEnchantSysName = kMachine;
    MHChargeSystem& charge = MakeChargeSystem();
    ChargeSystem_EditorHandler& editor = *charge.mEidtor;
    CSE_Root& root = *editor.curentCSE();
    root.GetCesSingleData({0, 2})->UnSetData();
    root.GetCesSingleData({1, 1})->SetData("w2");
    // The stored text from before the save; comparing it afterwards shows that the save reached
    // PlayerPrefs and did not change in memory only.
    const std::string before = engine::PlayerPrefs::GetString(GameSC_GameSave::kSaveName);

    editor.SaveCurrentRoot();

    // "s1" was emptied and "w2" added, while "w1" was left alone, so the page again holds two
    // placements.
    EXPECT_EQ(Deploys().mEdepolyList[0].mPages[1].mCDGridList,
              (std::vector<ChargeDeployGrid>{{0, 1, "w1"}, {1, 1, "w2"}}));
    EXPECT_EQ(Deploys().mEdepolyList[0].mSubChargeIndex, 1);
    EXPECT_EQ(Deploys().mSelectEnchantSysName, kMachine);
    EXPECT_FALSE(editor.CheckEquipIsDif());
    const std::string after = engine::PlayerPrefs::GetString(GameSC_GameSave::kSaveName);
    EXPECT_NE(after, before);
    EXPECT_NE(after.find("w2"), std::string::npos) << "the stored save holds the new placement";
}

}  // namespace
