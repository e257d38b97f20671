// A new player's road, played with the pointer through the engine's input and the game scene's
// own event system: open the Skill tab, drag the starting weapon onto the first weapon cell and
// the starting skill onto a skill cell linked to it, save, go back to the Fight tab; within two
// minutes of game time a board is won, and the save holds the placements and the money.

#include <gtest/gtest.h>

#include "game/data/save/NewPlayerGear.h"
#include "game/fight/loop/MHHookFightSystem.h"
#include "game/fight/loop/hookFightSysProcess.h"
#include "game/screens/charge/uiPageCharge.h"
#include "tests/game_screens/charge/PointerSession.h"
#include "tests/game_screens/support/ScreensFixture.h"

namespace screens_testing {
namespace {

constexpr int kTwoMinutes = 120 * 64;  // frames at the fixed step of 1/64 s

class NewPlayerRoadTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        session_.Open();
        StartGame();
        Step(2);
        TakeSounds();
    }
    void TearDown() override {
        session_.Close();
        ScreensFixture::TearDown();
    }

    void Play() {
        while (!session_.finished()) Step();
    }
    void Tap(const engine::Component& ui) {
        session_.script().Click(PointerSession::MiddleOf(ui)).Idle();
        Play();
    }
    void DragOnto(const engine::Component& from, const engine::Component& to) {
        session_.script()
            .Drag(PointerSession::MiddleOf(from), PointerSession::MiddleOf(to), 12)
            .Idle();
        Play();
    }

    PointerSession session_;
};

TEST_F(NewPlayerRoadTest, PlaceTheStartingGearSaveAndWinABoard) {
    Tap(*TabBar().GetTab(eGameTopTable::Skill));
    uiPageCharge* page = uiPageCharge::Current();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->gameObject()->activeInHierarchy());
    // Every edit redraws the machine view: its cells are found again after each.
    const auto machine = [page] { return page->mChargeModelEditor->ChargeMachineRes(); };
    ASSERT_NE(machine(), nullptr);

    uiBagPack_weaponProto* weapon = page->mBagPackWeaponRoot->GetFirstWeapon();
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->saveData()._resName, NewPlayerGear::kWeapon);
    DragOnto(*weapon, *machine()->mAllWeapons[0]);
    EXPECT_FALSE(machine()->mAllWeapons[0]->isEmpty());
    EXPECT_EQ(TakeSounds(),
              (std::vector<std::string>{"event:/UI/UI_Switch_Normal", "event:/UI/UI_Weapon_Drag",
                                        "event:/UI/UI_Weapon_Set_Normal"}));

    Tap(*page->mBpTab_Skill);
    uiBagPack_SkillProto* skill = page->mBagPackSkillRoot->GetFirstSkill();
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->saveData()._resName, NewPlayerGear::kSkill);
    DragOnto(*skill, *machine()->mAllSkill[0]);
    EXPECT_FALSE(machine()->mAllSkill[0]->isEmpty());

    Tap(*page->mBtnSaveDeploy);
    Tap(*TabBar().GetTab(eGameTopTable::Fight));
    EXPECT_FALSE(page->gameObject()->activeInHierarchy());

    hookFightSysProcess& fight = *MHHookFightSystem::instance()->mProcessMgr;
    for (int frame = 0; frame < kTwoMinutes && fight.boardsWon() == 0; ++frame) Step();
    EXPECT_GE(fight.boardsWon(), 1);
    EXPECT_GT(Common().GetMoney(), 0);
    const std::string save = StoredSave();
    EXPECT_NE(save.find(weapon->saveData()._Guid), std::string::npos);
    EXPECT_NE(save.find(skill->saveData()._Guid), std::string::npos);
    EXPECT_TRUE(log_.errors().empty());
}

}  // namespace
}  // namespace screens_testing
