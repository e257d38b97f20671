// The formation edits of the skill page on the working layout: placing, moving, swapping and
// replacing weapons and skills (a skill kind stands on one cell at most), what redraws the
// page, and the save button that writes the layout and restarts the fight.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/EventData.h"
#include "game/data/resource/GameTool_Resource.h"
#include "game/fight/loop/MHHookFightSystem.h"
#include "game/fight/loop/hookFightSysProcess.h"
#include "game/fight/machine/layout/MHChargeSystem.h"
#include "game/screens/charge/uiDragHander.h"
#include "tests/game_screens/charge/ChargePageFixture.h"

namespace screens_testing {
namespace {

using Cells = std::vector<std::pair<Vector2I, std::string>>;
using Occupation = std::vector<std::string>;

class FormationEditTest : public ChargePageFixture {
protected:
    void SetUp() override {
        ChargePageFixture::SetUp();
        AddWeapon("a");
        AddWeapon("b");
        AddSkill("k1");
        AddSkill("k2");
        AddSkill("p1", kPlain);
    }

    // The machine copy of the view: a redraw makes a new one.
    static const engine::GameObject* Copy() {
        return Page().mChargeModelEditor->chargemachine()->gameObject();
    }
};

// Machine cells of the pack's machine: weapons (0,1) (1,1); skills (0,2) (1,2) (0,3) (1,3).
TEST_F(FormationEditTest, WeaponDropsPlaceMoveSwapAndReplace) {
    struct Case {
        const char* what;
        Cells before;
        std::string guid;
        std::size_t cell;  // index in the machine's weapon cells
        Occupation after;
        bool redrawn;
    };
    const std::vector<Case> cases{
        {"onto an empty cell", {}, "a", 0, {"0,1=a"}, true},
        {"onto the cell that holds it", {{{0, 1}, "a"}}, "a", 0, {"0,1=a"}, false},
        {"moved to an empty cell", {{{0, 1}, "a"}}, "a", 1, {"1,1=a"}, true},
        {"swapped", {{{0, 1}, "a"}, {{1, 1}, "b"}}, "a", 1, {"0,1=b", "1,1=a"}, true},
        {"replacing one, back to the bag", {{{1, 1}, "b"}}, "a", 1, {"1,1=a"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Layout(c.before);
        const engine::GameObject* before = Copy();
        uiDragHander::EquipWeaponItemToModelHandlre(c.guid, WeaponCell(c.cell));
        EXPECT_EQ(Occupied(), c.after);
        EXPECT_EQ(Copy() != before, c.redrawn);
    }
}

TEST_F(FormationEditTest, SkillDropsKeepOneSkillOfAKind) {
    struct Case {
        const char* what;
        Cells before;
        std::string guid;
        std::size_t cell;  // index in the machine's skill cells: (0,2) (1,2) (0,3) (1,3)
        Occupation after;
    };
    const std::vector<Case> cases{
        {"onto an empty cell", {}, "k1", 0, {"0,2=k1"}},
        {"a second of the kind empties the kind's cell", {{{0, 2}, "k1"}}, "k2", 1, {"1,2=k2"}},
        {"the other kind moves to the kind's old cell",
         {{{0, 2}, "k1"}, {{1, 2}, "p1"}},
         "k2",
         1,
         {"0,2=p1", "1,2=k2"}},
        {"one of the kind replaces the one on its cell", {{{0, 2}, "k1"}}, "k2", 0, {"0,2=k2"}},
        {"onto its own cell", {{{0, 2}, "k1"}}, "k1", 0, {"0,2=k1"}},
        {"kinds stand side by side", {{{0, 2}, "k1"}}, "p1", 3, {"0,2=k1", "1,3=p1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Layout(c.before);
        uiDragHander::EquipSkillItemToModelHandlre(c.guid, SkillCell(c.cell));
        EXPECT_EQ(Occupied(), c.after);
    }
}

// A cell whose item left the bag shows empty and lets its working cell go, which lights the
// save button over a save that still names it.
TEST_F(FormationEditTest, AnItemThatLeftTheBagEmptiesItsCellOnTheNextRedraw) {
    Layout({{{0, 1}, "a"}, {{0, 2}, "gone"}});
    Page().SaveDeployClickEvent();
    Bag().mListBagWeapon.erase(Bag().mListBagWeapon.end() - 2);  // "a", without telling anyone
    Page().AllReset();
    EXPECT_EQ(Occupied(), Occupation{});
    EXPECT_TRUE(WeaponCell(0).isEmpty());
    EXPECT_TRUE(SkillCell(0).isEmpty());
    EXPECT_TRUE(MHChargeSystem::instance()->mEidtor->CheckEquipIsDif());
    EXPECT_TRUE(Page().mBtnSaveDeploy->mSpriteObjs[1]->activeSelf());
}

TEST_F(FormationEditTest, TheSaveButtonWritesTheLayoutAndRestartsTheFightOnlyWhenItDiffers) {
    hookFightSysProcess& fight = *MHHookFightSystem::instance()->mProcessMgr;
    Step(40);  // the fight's Ready is over
    ASSERT_EQ(fight.fightSign(), ehookFightProcess::Fighting);
    const int savesBefore = saves();
    Page().SaveDeployClickEvent();
    EXPECT_EQ(saves(), savesBefore) << "a clean layout writes nothing";
    EXPECT_EQ(fight.fightSign(), ehookFightProcess::Fighting);
    EXPECT_FALSE(Page().mBtnSaveDeploy->mSpriteObjs[1]->activeSelf());

    uiDragHander::EquipWeaponItemToModelHandlre("a", WeaponCell(1));
    uiDragHander::EquipSkillItemToModelHandlre("k1", SkillCell(1));
    EXPECT_TRUE(Page().mBtnSaveDeploy->mSpriteObjs[1]->activeSelf()) << "lit after the edit";
    Page().SaveDeployClickEvent();
    EXPECT_EQ(saves(), savesBefore + 1);
    EXPECT_EQ(fight.fightSign(), ehookFightProcess::Over) << "broken off to restart";
    EXPECT_FALSE(Page().mBtnSaveDeploy->mSpriteObjs[1]->activeSelf());
    const ChargeDeploySingle& saved = *Working().saveData();
    EXPECT_EQ(saved.mPages[static_cast<std::size_t>(saved.mSubChargeIndex)].mCDGridList,
              (std::vector<ChargeDeployGrid>{{1, 1, "a"}, {1, 2, "k1"}}));
    EXPECT_NE(StoredSave().find("\"k1\""), std::string::npos);
}

// Lines light exactly where both cells hold an item; a skill's energy picks its display
// (clamped to 1..3); a click on an empty cell only plays the click sound.
TEST_F(FormationEditTest, TheEditViewLightsLinesShowsEnergyAndTakesClicks) {
    const auto lit = [] {
        std::vector<std::string> lines;
        for (const auto& line : Page().mChargeModelEditor->ChargeMachineRes()->mAllLines) {
            if (line->mChargeImg->activeSelf()) {
                lines.push_back(line->mFromGrid->gameObject()->name() + ">" +
                                line->mToGrid->gameObject()->name());
            }
        }
        return lines;
    };
    Layout({{{0, 1}, "a"}});
    EXPECT_TRUE(lit().empty()) << "a weapon cell joined to empty skill cells";
    Layout({{{0, 1}, "a"}, {{0, 2}, "k1"}});
    EXPECT_EQ(lit(), std::vector<std::string>{"Weapon_0_1>Skill_0_2"});

    const int base = GameTool_Resource::GetLocalRes_Skill(kThump)->_Energy;
    for (const int energy : {-5, 1, 2, 3, 9}) {  // the skill's whole energy
        Bag().GetBagSkillSaveFormRes("k1")->_exEnergy = energy - base;
        Page().AllReset();
        const ChaSkillGridEditor& cell = SkillCell(0);
        const std::size_t shown = static_cast<std::size_t>(std::clamp(energy, 1, 3) - 1);
        for (std::size_t i = 0; i < cell.mEnergyTrays.size(); ++i) {
            EXPECT_EQ(cell.mEnergyTrays[i]->gameObject()->activeSelf(), i == shown)
                << "energy " << energy << ", display " << i;
        }
    }

    TakeSounds();
    engine::PointerEventData click;
    WeaponCell(1).OnPointerClick(&click);
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"event:/UI/UI_Click_Normal"});
    EXPECT_TRUE(log_.errors().empty());
}

}  // namespace
}  // namespace screens_testing
