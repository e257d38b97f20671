// What the machine shows while it charges: a line's fill (the material's "_Cutoff") and its
// release fade, a skill cell's grey, its pip group and hit count, the break effects laid along a
// line, and the weapon model's animation cycle.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/scene/Transform.h"
#include "game/data/resource/GameTool_Resource.h"
#include "tests/game_fight/support/MachineRunFixture.h"

namespace {

using fight_testing::MachineSpec;
using Lines = std::vector<std::string>;

// One path only, W to S1 to S2, so a charge has no branch to choose and the frame counts below
// stay fixed. Rows start at 1, where the weapon cell stands; the skill cells follow in rows 2 and
// 3.
const MachineSpec kChain{
    "Chain", 1, {{"W", {0, 1}, {"S1"}}, {"S1", {0, 2}, {"S2"}}, {"S2", {0, 3}, {}}}};

class MachineViewTest : public fight_testing::MachineRunFixture {
protected:
    // The machine and both skills are written here because most tests place them through
    // StartChain; weapons are left to the tests, since the animation test needs one with its own
    // model. The number beside a skill is its energy, which becomes the pack size of the cell that
    // holds it.
    void SetUp() override {
        MachineRunFixture::SetUp();
        WriteMachine(kChain);
        WriteSkill({"One", 1});
        WriteSkill({"Two", 2});
    }

    // At 64 frames a second, the weapon's 0.25 s of cooling takes frames 1 to 16, and its three
    // points in 0.75 s make 16 frames for each energy cell. S1 fills in frames 17 to 32. The frame
    // that completes it also feeds S2, so S2's two cells take frames 32 to 63 and the tray fires
    // in 63, not 64.
    FightChargeModelRun& StartChain() {
        WriteWeapon({"Sword", 3, 0.75f, 0.25f});
        AddWeapon("w", "Sword");
        AddSkill("one", "One");
        AddSkill("two", "Two");
        Place(kChain, {{0, 1, "w"}, {0, 2, "one"}, {0, 3, "two"}});
        FightChargeModelRun& runner = MakeRunner();
        // Reset builds the trays from the placements; they begin to cool and charge only after
        // StartToRun, so step counts in the tests start from here.
        runner.Reset();
        runner.StartToRun();
        return runner;
    }

    // Returns the first link that ends at the cell, which is enough because each skill cell of the
    // chain has a single incoming link. An unknown name throws, as there is no line to refer to.
    ChaLinkLine& LineTo(const char* cell) {
        for (const auto& link : runner_->linkUnits()) {
            if (link->to()->gameObject()->name() == cell) return *link->line();
        }
        throw std::logic_error("no line");
    }
    // The cutoff runs against the fill: it is 1 minus the shown value, so 1/16 of a pack reads
    // 0.9375 and 15/16 reads 0.0625.
    static float Cutoff(const ChaLinkLine& line) {
        return line.fillRenderer()->sharedMaterial()->GetFloat("_Cutoff");
    }
    static bool Shown(const ChaLinkLine& line) { return line.mChargeImg->activeSelf(); }
    // 1 is fully grey and 0 is lit.
    float Gray(const char* cell) {
        return CellNamed<ChaSkillGrid>(cell)->unifyMaterial()->GetFloat("_gray");
    }
};

// The line shows the highest mean fill of its open pack: a pack that fills is no longer open, so
// the line stays at its last open value; it fades out over 0.5 s once released.
TEST_F(MachineViewTest, ALineFillsWithItsPackAndFadesWhenReleased) {
    StartChain();
    ChaLinkLine& line = LineTo("S1");
    EXPECT_FALSE(Shown(line)) << "hidden until a charge enters its link";
    EXPECT_EQ(Gray("S1"), 1.0f);
    Step(17);
    EXPECT_TRUE(Shown(line));
    EXPECT_EQ(Cutoff(line), 0.9375f);
    EXPECT_EQ(line.fillRenderer()->color().a, 1.0f);
    Step(7);
    EXPECT_EQ(Cutoff(line), 0.5f);
    Step(7);
    EXPECT_EQ(Cutoff(line), 0.0625f) << "frame 31: 15 of 16";
    EXPECT_EQ(Gray("S1"), 1.0f);
    Step(1);
    EXPECT_EQ(Cutoff(line), 0.0625f) << "the full pack is no longer open";
    EXPECT_EQ(line.chargeValue(), 0.9375f);
    EXPECT_EQ(Gray("S1"), 0.0f) << "lit by its full pack";
    EXPECT_EQ(Gray("S2"), 1.0f) << "greyed as the path enters it";
    Step(31);  // frame 63: the fire releases every link of the path
    // Stops the tray after its fire. Otherwise the next charge would enter this line in frame 77
    // and break off the fade before it ends.
    runner_->EndRun();
    // The fade takes its first step of 1/32 in the frame of the release itself. Alpha therefore
    // reaches 0 in frame 94, and the object is hidden one frame later, in 95.
    EXPECT_EQ(line.fillRenderer()->color().a, 1.0f - 1.0f / 32.0f);
    Step(1);
    EXPECT_EQ(line.fillRenderer()->color().a, 1.0f - 2.0f / 32.0f);
    Step(30);
    EXPECT_EQ(line.fillRenderer()->color().a, 0.0f);
    EXPECT_TRUE(Shown(line));
    Step(1);
    EXPECT_FALSE(Shown(line)) << "hidden 0.5 s after the release";
    EXPECT_EQ(Gray("S1"), 0.0f) << "lit until the next charge enters it";
}

// Headless a line keeps its fill value and leaves what only shows: its material's cutoff stays
// as it was.
TEST_F(MachineViewTest, HeadlessALineKeepsItsFillValueAndLeavesItsPicture) {
    engine::Application::SetHeadless(true);
    StartChain();
    ChaLinkLine& line = LineTo("S1");
    // Read after the start but before any frame, so it is the value a line has before its first
    // fill.
    const float cutoff = Cutoff(line);
    Step(24);
    EXPECT_EQ(line.chargeValue(), 0.5f);
    EXPECT_EQ(Cutoff(line), cutoff);
}

TEST_F(MachineViewTest, TheNextChargeGreysTheCellAgainAndStopsTheFade) {
    StartChain();
    ChaLinkLine& line = LineTo("S1");
    // Frame 76 is 13 frames after the fire, so the fade has taken 14 of its 32 steps when the new
    // charge enters the link in the next frame.
    Step(76);
    EXPECT_EQ(Gray("S1"), 0.0f);
    EXPECT_LT(line.fillRenderer()->color().a, 1.0f);
    Step(1);
    EXPECT_EQ(Gray("S1"), 1.0f);
    EXPECT_EQ(line.fillRenderer()->color().a, 1.0f);
    EXPECT_EQ(Cutoff(line), 0.9375f) << "the shown fill starts again";
    // Frame 117 lies past 95, where the old fade would have hidden the line, and before the second
    // fire: 46 frames separate first fill and fire, which puts it at 123.
    Step(40);
    EXPECT_TRUE(Shown(line));
}

// A skill cell's pack size is its run-time energy (definition + save copy + statistic) in 1..3;
// it shows the pip group of that size alone.
TEST_F(MachineViewTest, APacksSizeShowsItsPipGroup) {
    StartChain();
    ChaSkillGrid& cell = *CellNamed<ChaSkillGrid>("S2");
    struct Case {
        int definition;
        int extra;
        int pack;
    };
    // The sum is clamped at both ends: 0 gives 1, 4 and 5 give 3, and 3 - 5 = -2 gives 1. The
    // statistic's share is not changed here.
    const std::vector<Case> cases{{0, 0, 1}, {1, 0, 1}, {2, 0, 2}, {3, 0, 3},
                                  {4, 0, 3}, {5, 0, 3}, {1, 1, 2}, {3, -5, 1}};
    for (const Case& c : cases) {
        // Both numbers go into the name, so no case reads the definition another one wrote.
        const std::string name = "E" + std::to_string(c.definition) + "_" + std::to_string(c.extra);
        WriteSkill({name, c.definition});
        auto data = std::make_shared<ChaGridRunCache>(cell.mUniquePos, "x");
        data->mLRSkillCell = GameTool_Resource::GetLocalRes_Skill(name);
        data->mSkillSave = BagSkillSaveStruct{};
        data->mSkillSave->_exEnergy = c.extra;
        cell.SetRunData(data);
        // Must follow SetRunData, since the size is worked out from the run data the cell holds at
        // this moment.
        cell.ResetEnergyRunTime();
        EXPECT_EQ(cell.energy(), c.pack) << name;
        for (std::size_t group = 0; group < cell.mEnergyTrays.size(); ++group) {
            EXPECT_EQ(cell.mEnergyTrays[group]->gameObject()->activeSelf(),
                      group + 1 == std::size_t(c.pack))
                << name << " group " << group + 1;
        }
        EXPECT_EQ(cell.useEnergyTray(), cell.mEnergyTrays[std::size_t(c.pack) - 1].get()) << name;
    }
}

// Each tray has one layer of a cell's hit count; every change shows the sum for 2 s from the
// last change.
TEST_F(MachineViewTest, TheHitCountShowsTwoSecondsFromItsLastChange) {
    StartChain();
    // With the tray stopped, only the writes below change the hit count during the 224 frames
    // stepped.
    runner_->EndRun();
    ChaSkillGrid& cell = *CellNamed<ChaSkillGrid>("S1");
    AssaultChargeTray& tray = *runner_->trays().front();
    EXPECT_FALSE(cell.mHitsRoot->activeSelf());
    AssaultGridHitUnit& hits = tray.GetGridHitUnit(cell);
    EXPECT_EQ(&tray.GetGridHitUnit(cell), &hits) << "one layer per tray and cell";
    hits.mvalue->value(3);
    EXPECT_TRUE(cell.mHitsRoot->activeSelf());
    EXPECT_EQ(cell.mHitsValue->text(), "x3");
    Step(96);
    // A second layer beside the tray's own, so the cell shows 3 + 2. The change comes 96 frames
    // after the first and starts the 128 frames anew; without that the count would vanish 32
    // frames from here.
    std::shared_ptr<intlv> other = cell.AddHitNumber(2);
    EXPECT_EQ(cell.mHitsValue->text(), "x5");
    Step(127);
    EXPECT_TRUE(cell.mHitsRoot->activeSelf()) << "1.98 s after the last change";
    Step(1);
    EXPECT_FALSE(cell.mHitsRoot->activeSelf());
}

TEST_F(MachineViewTest, BreakEffectsLieEveryHalfUnitAlongTheLine) {
    struct Case {
        float length;
        std::vector<float> at;
    };
    // Effects start at 0 and go on while they do not pass the end: 1.3 stops at 1.0, 0.4 keeps
    // only the first, and 2.0 includes its own end.
    const std::vector<Case> cases{
        {1.3f, {0.0f, 0.5f, 1.0f}}, {0.4f, {0.0f}}, {2.0f, {0, 0.5f, 1, 1.5f, 2}}};
    for (const Case& c : cases) {
        engine::GameObject* object = engine::GameObject::Create("Line");
        auto* line = object->AddComponent<ChaLinkLine>();
        line->mLineObj = engine::GameObject::Create("Body");
        line->mBreakEftRoot = engine::GameObject::Create("Breaks");
        line->mBreakEftSingle = engine::GameObject::Create("Break");
        line->mBreakEftSingle->transform()->SetParent(line->mBreakEftRoot->transform(), false);
        // 0.7 is in none of the expected lists, so a single effect left at its old place would
        // show up as a failure.
        line->mBreakEftSingle->transform()->SetLocalPosition({0.0f, 0.7f, 0.0f});
        line->CreatePath(1.0f, c.length);
        EXPECT_EQ(line->mLineObj->transform()->localScale(), engine::Vector3(1.0f, c.length, 1.0f));
        std::vector<float> at;
        engine::Transform* breaks = line->mBreakEftRoot->transform();
        for (int i = 0; i < breaks->childCount(); ++i)
            at.push_back(breaks->GetChild(i)->localPosition().y);
        EXPECT_EQ(at, c.at) << c.length;
    }
}

TEST_F(MachineViewTest, TheWeaponModelComesOutThenGetsReady) {
    Write("Animations/TestWeapon.json", fight_testing::WeaponController(0.125f).dump());
    Write("Prefab/WeaponModel/Animated.json",
          fight_testing::WeaponModel("Animations/TestWeapon").dump());
    // The last field names the model prefab written above; both files have to exist before the
    // runner builds the weapon's model.
    WriteWeapon({"Bow", 3, 0.75f, 0.25f, "physics", "Animated"});
    AddWeapon("w", "Bow");
    Place(kChain, {{0, 1, "w"}});
    FightChargeModelRun& runner = MakeRunner();
    runner.Reset();
    runner.StartToRun();
    ChaWeaponGrid& weapon = *CellNamed<ChaWeaponGrid>("W");
    ASSERT_NE(weapon.animatorCtrl(), nullptr);
    EXPECT_EQ(weapon.weaponObj()->transform()->parent(), weapon.mWeaponRoot->transform());
    EXPECT_EQ(weapon.weaponObj()->gameObject()->layer(), ChaWeaponGrid::kFightLayerIndex);
    // The first entry is taken before any step, and the loop adds only changes, so the list holds
    // the order of states and not their lengths. Forty frames cover the 16 of cooling and 24 of
    // the charge.
    Lines states{*weapon.animatorCtrl()->aniStr()};
    for (int frame = 0; frame < 40; ++frame) {
        Step(1);
        if (*weapon.animatorCtrl()->aniStr() != states.back())
            states.push_back(*weapon.animatorCtrl()->aniStr());
        if (frame + 1 == 16) {
            EXPECT_EQ(states.back(), "dh_zhunbei") << "ready as the charge starts";
        }
    }
    EXPECT_EQ(states, (Lines{"dh_rc", "dh_huxi", "dh_zhunbei", "dh_huxi2"}));
}

}  // namespace
