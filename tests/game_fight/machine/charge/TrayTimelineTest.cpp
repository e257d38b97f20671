// One charge tray frame by frame at dt = 1/64 s on a fixture machine: a weapon cell linked to a
// chain of skill cells. Journals list, frame by frame, the attack requests ("fire"), the sounds
// and the state changes, in that order within a frame.
//
// The weapon has 3 energy points, a charge time of 0.75 s and a cool time of 0.25 s, so one
// energy cell fills in 16 frames (4 cells a second, 1/16 a frame) and the cool phase lasts 16
// frames. An energy cell that reaches exactly 1 hands the whole rate of that frame on to the
// next pack's first cell.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reflect/Enums.h"
#include "engine/scene/Transform.h"
#include "tests/game_fight/support/MachineRunFixture.h"

namespace {

using game_fight_testing::MachineSpec;
using game_fight_testing::WeaponSpec;
using Lines = std::vector<std::string>;

const std::string kWeaponSound = "sound event:/Main/Main_Weapon_EnergyFilled";
const std::string kRunesSound = "sound event:/Main/Main_Runes_EnergyFilled";

std::string NameOf(eAssaultChargeState state) {
    return std::string(engine::Enums::NameOf(state).value_or("?"));
}

// W -> S1 -> S2 -> S3; S1 takes 1 point a pack, S2 2, S3 1.
const MachineSpec kChain{
    "Chain",
    1,
    {{"W", {0, 1}, {"S1"}}, {"S1", {0, 2}, {"S2"}}, {"S2", {0, 3}, {"S3"}}, {"S3", {1, 3}, {}}}};

class TrayTimelineTest : public game_fight_testing::MachineRunFixture {
protected:
    void SetUp() override {
        MachineRunFixture::SetUp();
        WriteMachine(kChain);
        WriteSkill({"One", 1});
        WriteSkill({"Two", 2});
    }

    // The weapon on W, skills One on S1 and S3, Two on S2; the runner reset and started.
    AssaultChargeTray& Start(const WeaponSpec& weapon) {
        WriteWeapon(weapon);
        AddWeapon("w", weapon.name);
        AddSkill("one", "One");
        AddSkill("two", "Two");
        AddSkill("three", "One");
        Place(kChain, {{0, 1, "w"}, {0, 2, "one"}, {0, 3, "two"}, {1, 3, "three"}});
        FightChargeModelRun& runner = MakeRunner();
        runner.Reset();
        runner.StartToRun();
        TakeSounds();
        state_ = tray().chargeState();
        return tray();
    }

    AssaultChargeTray& tray() { return *runner_->trays().front(); }

    // Runs `frames` frames, journalling as the file says; `each` runs after every frame.
    Lines Run(int frames, const std::function<void(int)>& each = {}) {
        Lines journal;
        for (int i = 0; i < frames; ++i) {
            ++frame_;
            fired_.clear();
            Step(1);
            const std::string at = std::to_string(frame_) + " ";
            for (const std::string& fire : fired_) journal.push_back(at + "fire " + fire);
            for (const std::string& sound : TakeSounds()) {
                journal.push_back(at + "sound " + sound.substr(std::string("start ").size()));
            }
            if (tray().chargeState() != state_) {
                journal.push_back(at + NameOf(state_) + ">" + NameOf(tray().chargeState()));
                state_ = tray().chargeState();
            }
            if (each) each(frame_);
        }
        return journal;
    }

    float Fill(const char* cell, std::size_t pack = 0, std::size_t energy = 0) {
        const auto& packs = CellNamed<ChaSkillGrid>(cell)->packs();
        return pack < packs.size() ? packs[pack]->Energys()[energy].value() : -1.0f;
    }

    int frame_ = 0;
    eAssaultChargeState state_ = eAssaultChargeState::None;
};

TEST_F(TrayTimelineTest, CoolThenChargeThenFireThenWaitThenChargeAgain) {
    Start({"Sword", 3, 0.75f, 0.25f});
    EXPECT_EQ(tray().chargeState(), eAssaultChargeState::Cool);
    const Lines journal = Run(80, [&](int frame) {
        if (frame == 17) {
            EXPECT_EQ(Fill("S1"), 0.0625f);
        }
        if (frame == 31) {
            EXPECT_EQ(Fill("S1"), 0.9375f);
        }
        if (frame == 32) {
            EXPECT_EQ(Fill("S1"), 1.0f);
            EXPECT_EQ(Fill("S2"), 0.0625f) << "the whole rate goes on";
            EXPECT_EQ(tray()._leftEnergy(), 1);
        }
        if (frame == 47) {
            EXPECT_EQ(Fill("S2", 0, 1), 0.0f);
            EXPECT_EQ(tray()._leftEnergy(), 0);
        }
    });
    EXPECT_EQ(journal, (Lines{"16 " + kWeaponSound, "16 Cool>Charge", "32 " + kRunesSound,
                              "63 fire W: S1x1 S2x1", "63 " + kRunesSound, "63 Charge>Wait",
                              "76 " + kWeaponSound, "76 Wait>Charge"}));
    EXPECT_TRUE(CellNamed<ChaSkillGrid>("S3")->packs().empty()) << "three points, three cells";
}

TEST_F(TrayTimelineTest, NPointsFillAtMostNCellsAndAPartPackWaitsForTheNextCharge) {
    Start({"Dagger", 2, 0.5f, 0.25f});
    Lines journal = Run(47);
    EXPECT_EQ(journal, (Lines{"16 " + kWeaponSound, "16 Cool>Charge", "32 " + kRunesSound,
                              "47 fire W: S1x1", "47 Charge>Wait"}));
    ASSERT_EQ(CellNamed<ChaSkillGrid>("S2")->packs().size(), 1u) << "S2's pack stays half full";
    EXPECT_EQ(Fill("S2", 0, 0), 1.0f);
    EXPECT_EQ(Fill("S2", 0, 1), 0.0f);
    // The next charge fills S1 again, then the open half of S2's pack: S2 fires this time.
    journal = Run(48);
    EXPECT_EQ(journal, (Lines{"60 " + kWeaponSound, "60 Wait>Charge", "76 " + kRunesSound,
                              "91 fire W: S1x1 S2x1", "91 " + kRunesSound, "91 Charge>Wait"}));
}

TEST_F(TrayTimelineTest, WithoutAChainTheTrayHoldsItsPathInWaitAtk) {
    Start({"Sword", 3, 0.75f, 0.25f});
    fireAnswers_ = {false, false, false, false, false, false, false};
    Lines journal = Run(63);
    EXPECT_EQ(journal.back(), "63 Charge>WaitAtk");
    const std::vector<AssaultLinkUnit*> held = tray().GetCopyLinkUnit();
    journal = Run(7);
    EXPECT_EQ(journal, (Lines{"70 fire W: S1x1 S2x1", "70 WaitAtk>Wait"}));
    EXPECT_EQ(held.size(), 2u);
    EXPECT_EQ(tray().GetCopyLinkUnit(), held) << "the path is cleared at the next charge";
    journal = Run(13);
    EXPECT_EQ(journal, (Lines{"83 " + kWeaponSound, "83 Wait>Charge"}));
}

// The attack motion takes the weapon model away: the Wait then ends in Cool, whose timer started
// at the fire, so the next charge begins 16 frames after it.
TEST_F(TrayTimelineTest, AWeaponCellWithoutModelCoolsAfterTheWait) {
    Start({"Sword", 3, 0.75f, 0.25f});
    ChaWeaponGrid& weapon = *CellNamed<ChaWeaponGrid>("W");
    ASSERT_NE(weapon.weaponObj(), nullptr) << "Cool made the model";
    Run(62);
    engine::Object::Destroy(weapon.weaponObj()->gameObject());
    const Lines journal = Run(18);
    EXPECT_EQ(journal, (Lines{"63 fire W: S1x1 S2x1", "63 " + kRunesSound, "63 Charge>Wait",
                              "76 Wait>Cool", "79 " + kWeaponSound, "79 Cool>Charge"}));
    EXPECT_NE(weapon.weaponObj(), nullptr) << "Cool made a new model";
}

TEST_F(TrayTimelineTest, ACoolTimeBelowTheWaitEndsOnTheFirstCoolFrame) {
    Start({"Quick", 3, 0.75f, 0.125f});
    ChaWeaponGrid& weapon = *CellNamed<ChaWeaponGrid>("W");
    Run(54);
    engine::Object::Destroy(weapon.weaponObj()->gameObject());
    const Lines journal = Run(16);
    EXPECT_EQ(journal, (Lines{"55 fire W: S1x1 S2x1", "55 " + kRunesSound, "55 Charge>Wait",
                              "68 Wait>Cool", "69 " + kWeaponSound, "69 Cool>Charge"}));
}

TEST_F(TrayTimelineTest, TheWeaponCellShowsTheCoolTimeAndTheEnergyLeft) {
    Start({"Sword", 3, 0.75f, 0.25f});
    ChaWeaponGrid& weapon = *CellNamed<ChaWeaponGrid>("W");
    Run(4);
    EXPECT_EQ(weapon.mEnergyRoot->transform()->localScale(), engine::Vector3(0.25f, 0.25f, 1.0f));
    EXPECT_EQ(weapon.mEnergyValue->text(), "0");
    Run(28);
    EXPECT_EQ(weapon.mEnergyValue->text(), "1") << "two of three points spent";
    EXPECT_EQ(weapon.mEnergyRoot->transform()->localScale(), engine::Vector3(1.0f, 1.0f, 1.0f));
    Run(31);
    EXPECT_TRUE(weapon.mEnergyRoot->activeSelf()) << "shown again for the wait";
    EXPECT_EQ(weapon.mEnergyRoot->transform()->localScale().x, 0.0f);
}

}  // namespace
