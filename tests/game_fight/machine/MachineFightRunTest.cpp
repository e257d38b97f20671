// The pack's machine in a headless fight on the test stage (the pack's fight root): the loop
// builds it at Ready, its tray cools and charges at the rate the weapon's definition gives, fires
// into the attack chains while an enemy lives, waits in WaitAtk while none does, and the next
// board gets a fresh machine. Frames are counted from the Play call; the journal of tray states
// is "<frame> <from>><to>".

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reflect/Enums.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "game/data/save/GameSave_Bagpack.h"
#include "game/fight/machine/FightChargeModelRun.h"
#include "tests/engine/render/OffscreenPicture.h"
#include "tests/game_fight/support/FightStageFixture.h"

namespace {

using Lines = std::vector<std::string>;
using State = ehookFightProcess;

class MachineFightRunTest : public fight_testing::FightStageFixture {
protected:
    // The pack's weapon on the left weapon cell, taking the left branch (its line-toward affix),
    // the pack's skill below it: one charge is the skill's pack of two cells, then the default
    // skill's one, three cells for the weapon's three points.
    void PlaceWeapon() {
        BagWeaponSaveStruct weapon;
        weapon._Guid = "w1";
        weapon._resName = "deploy_weapon_steelgrain";
        weapon._affixs = {{"affix_lefttoright", 0, "None", 1.0f}};
        GameSave_Bagpack::instance()->AddWeapons(weapon);
        BagSkillSaveStruct skill;
        skill._Guid = "s1";
        skill._resName = "deploy_enchan_thump2hits";
        GameSave_Bagpack::instance()->AddSkill(skill);
        ChargeDeploySingle layout;
        layout.mSelectEnchantSysName = "BaseEnchantMachine";
        layout.mMaxLevel = 1;
        layout.Init();
        layout.mPages[0].mCDGridList = {{0, 1, "w1"}, {0, 2, "s1"}};
        Common().mChargEdeploy.mEdepolyList = {layout};
        Common().mChargEdeploy.mSelectEnchantSysName = "BaseEnchantMachine";
    }

    FightChargeModelRun& runner() const { return *fight().mFightRun; }
    AssaultChargeTray& tray() const { return *runner().trays().front(); }

    // Runs until `frame` (counted from Play), journalling the tray's state changes.
    Lines RunTo(int frame) {
        Lines journal;
        while (frame_ < frame) {
            Step();
            ++frame_;
            const eAssaultChargeState now =
                runner().trays().empty() ? eAssaultChargeState::None : tray().chargeState();
            if (now != state_) {
                journal.push_back(std::to_string(frame_) + " " + Name(state_) + ">" + Name(now));
                state_ = now;
            }
        }
        return journal;
    }
    static std::string Name(eAssaultChargeState state) {
        return std::string(engine::Enums::NameOf(state).value_or("?"));
    }

    int frame_ = 0;
    eAssaultChargeState state_ = eAssaultChargeState::None;
};

// Ready 32 frames; the tray starts to cool in the loop's tick of frame 32 and counts that
// frame: 32 frames of cooling (0.5 s), then 95 frames of charge (1.5 s; the cell that fills
// exactly hands its frame on), a fire into a pipe whose flight takes the weapon's model, 13
// frames of wait (0.2 s), then the rest of the cool time counted from the fire (0.5 s in all)
// while a new model comes out, and the next charge.
TEST_F(MachineFightRunTest, TheMachineChargesAndFiresAtTheDefinitionsRate) {
    PlaceWeapon();
    Launch();
    Play(1, 1, 0);
    EXPECT_EQ(RunTo(200), (Lines{"32 None>Cool", "63 Cool>Charge", "158 Charge>Wait",
                                 "171 Wait>Cool", "190 Cool>Charge"}));
    ASSERT_NE(runner().chargemachine(), nullptr);
    EXPECT_EQ(runner().chargemachine()->gameObject()->transform()->parent(),
              runner().mChargeMachineRoot->transform());
    EXPECT_TRUE(log_.errors().empty()) << testing::PrintToString(log_.errors());
}

// The fixture's level 2-1 holds one enemy that revives once, 2.5 s after its first death (no
// animator): killed before the charge ends, it leaves no enemy alive, so the charged tray waits
// in WaitAtk and fires on the first tick after the enemy stands again.
TEST_F(MachineFightRunTest, WithNoEnemyAliveTheChargedTrayWaitsForOne) {
    UseFightFixtures();
    PlaceWeapon();
    Launch();
    Play(2, 1, 0);
    RunTo(100);
    ASSERT_EQ(board().aliveList().size(), 1u);
    Kill(board().aliveList().front());
    EXPECT_TRUE(board().aliveList().empty());
    EXPECT_EQ(RunTo(259), Lines{"158 Charge>WaitAtk"});
    EXPECT_TRUE(board().aliveList().empty()) << "the revive is still pending";
    EXPECT_TRUE(RunTo(260).empty());
    EXPECT_FALSE(board().aliveList().empty()) << "revived in the routines of frame 100 + 160";
    EXPECT_EQ(RunTo(300), (Lines{"261 WaitAtk>Wait", "274 Wait>Cool", "293 Cool>Charge"}))
        << "fired in the next frame's tick of the tray";
}

// A won board is followed by a fresh machine: nothing of the last board's charge survives.
TEST_F(MachineFightRunTest, EveryBoardBuildsItsMachineAgain) {
    PlaceWeapon();
    Launch();
    Play(1, 1, 0);
    RunTo(100);
    engine::Ref<engine::GameObject> first = runner().chargemachine()->gameObject();
    KillAll();
    EXPECT_EQ(process().fightSign(), State::Over);
    EXPECT_FALSE(runner().isRun()) << "a win stops the trays";
    ASSERT_GT(StepUntil(State::Ready, 100), 0);
    EXPECT_FALSE(first) << "the last board's machine is gone by the end of Ready's first frame";
    EXPECT_EQ(tray().chargeState(), eAssaultChargeState::None);
    EXPECT_EQ(runner().mChargeMachineRoot->transform()->childCount(), 1);
}

// The stage drawn offscreen in the middle of a charge: the board above, the machine below with
// its cells, the line into the skill filling and the others waiting ("screenshot-<test>.png").
TEST_F(MachineFightRunTest, APictureOfTheStageShowsTheMachineCharging) {
    render_testing::OffscreenPicture picture;
    picture.Open();
    PlaceWeapon();
    Launch();
    const engine::Camera& lens = UsePictureCamera();
    Play(1, 1, 0);
    RunTo(111);  // the skill's pack: its first cell full, the second at half
    picture.Take();
    const AssaultLinkUnit& link = *tray().GetCopyLinkUnit().front();
    EXPECT_EQ(link.cacheEnergy(), 0.75f);
    const engine::Vector3 start = link.line()->transform()->position();
    const engine::Vector3 along = (link.to()->transform()->position() - start).normalized();
    const float length = link.line()->mLineObj->transform()->localScale().y;
    const auto pixel = [&](float part) {
        const engine::Vector3 screen = lens.WorldToScreenPoint(start + along * (length * part));
        return picture.Pixel(static_cast<int>(screen.x), 959 - static_cast<int>(screen.y));
    };
    EXPECT_GT(pixel(0.4f).g, 150) << "teal fill";
    EXPECT_LT(pixel(0.9f).g, 120) << "the track beyond";
}

}  // namespace
