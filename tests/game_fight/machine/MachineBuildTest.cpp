// The machine runner's board set-up over a fixture machine: the selected layout's template, run
// data for placed cells and the default skill for empty ones, the attack bonus, the shared
// weapon record and the copied skill record, placements that cannot be made, a missing
// template, and a rebuild that keeps nothing of the last board.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/formula/GameTool_Vals.h"
#include "game/data/resource/GameTool_Resource.h"
#include "tests/game_fight/support/MachineRunFixture.h"

namespace {

using fight_testing::CellSpec;
using fight_testing::MachineSpec;
using Lines = std::vector<std::string>;

// Two separate columns, W1 to S1 to S3 and W2 to S2 to S4. Each cell gives its name, its (column,
// row) position and the cells it links to. The tests count on two weapon cells, four skill cells
// and four links.
const MachineSpec kMachine{"TestMachine",
                           1,
                           {{"W1", {0, 1}, {"S1"}},
                            {"W2", {1, 1}, {"S2"}},
                            {"S1", {0, 2}, {"S3"}},
                            {"S2", {1, 2}, {"S4"}},
                            {"S3", {0, 3}, {}},
                            {"S4", {1, 3}, {}}}};

class MachineBuildTest : public fight_testing::MachineRunFixture {
protected:
    // Writes the definitions and fills the bag but places nothing, so each test chooses its own
    // board. Both skills carry an attack bonus of 1.5, and s2 also has 1 extra energy.
    void SetUp() override {
        MachineRunFixture::SetUp();
        WriteMachine(kMachine);
        WriteWeapon({"Sword"});
        WriteSkill({"Boom", 1, "Fire"});
        WriteSkill({"Zap", 2, "Ice"});
        // The default skill is the only one with energy 0 and harm type Light, so a cell that fell
        // back to it can be told from one holding Boom or Zap.
        WriteSkill({FightChargeModelRun::mDefultValue, 0, "Light"});
        AddWeapon("w1", "Sword");
        AddSkill("s1", "Boom", 0, 1.5f);
        AddSkill("s2", "Zap", 1, 1.5f);
    }

    // The layout is stored before Reset, which builds the machine from it. The runner is returned
    // built but not started; a test that needs it running calls StartToRun itself.
    FightChargeModelRun& Build(std::vector<ChargeDeployGrid> placements) {
        Place(kMachine, std::move(placements));
        FightChargeModelRun& runner = MakeRunner();
        runner.Reset();
        return runner;
    }
};

TEST_F(MachineBuildTest, TheSelectedLayoutsTemplateIsBuiltUnderTheRoot) {
    FightChargeModelRun& runner = Build({{0, 1, "w1"}, {0, 2, "s1"}, {1, 2, "s2"}});
    ASSERT_NE(runner.chargemachine(), nullptr);
    engine::GameObject* copy = runner.chargemachine()->gameObject();
    EXPECT_EQ(copy->name(), "ChargeMachine1");
    EXPECT_EQ(copy->transform()->parent(), runner.mChargeMachineRoot->transform());
    EXPECT_TRUE(runner.chargemachine()->mRunRoot->activeSelf());
    EXPECT_FALSE(runner.chargemachine()->mEditRoot->activeSelf());
    // Trays count weapon cells, filled or not, and grid units count skill cells, so the empty W2
    // still has a tray. It is only marked as not valid.
    EXPECT_EQ(runner.trays().size(), 2u);
    EXPECT_EQ(runner.gridUnits().size(), 4u);
    ASSERT_EQ(runner.linkUnits().size(), 4u);
    EXPECT_EQ(runner.linkUnits()[0]->from(), CellNamed<ChaWeaponGrid>("W1"));
    // A link's target is given as the runner's grid unit for the cell, so it must be the same
    // object that GetGridUnit finds.
    EXPECT_EQ(runner.linkUnits()[0]->toGridUnit(),
              runner.GetGridUnit(CellNamed<ChaSkillGrid>("S1")));
    EXPECT_TRUE(runner.trays()[0]->isValid());
    EXPECT_FALSE(runner.trays()[1]->isValid()) << "W2 holds no weapon";
    EXPECT_EQ(CellNamed<ChaWeaponGrid>("W2")->runData(), nullptr);
    EXPECT_TRUE(log_.errors().empty()) << log_.errors().front();
}

TEST_F(MachineBuildTest, EmptySkillCellsCarryTheDefaultSkill) {
    Build({{0, 1, "w1"}, {0, 2, "s1"}});
    for (const char* name : {"S2", "S3", "S4"}) {
        const ChaSkillGrid* cell = CellNamed<ChaSkillGrid>(name);
        const ChaGridRunCache* data = cell->runData();
        ASSERT_NE(data, nullptr) << name;
        EXPECT_EQ(data->mResValue, "deploy_skill_Defult") << name;
        EXPECT_EQ(data->mLRSkillCell.get(), GameTool_Resource::GetDefultSkill()) << name;
        EXPECT_FALSE(data->mSkillSave) << name;
        EXPECT_FALSE(data->mGridParent) << name;
        EXPECT_EQ(data->mAbilityType, eAbilityConfigType::None) << name;
        EXPECT_EQ(data->mPos, cell->mUniquePos) << name;
        EXPECT_EQ(data->GetHarmType(), eGameHarmType::Light) << name;
        EXPECT_EQ(cell->GetRunTimeEnergy(), 1) << name << ": energy 0 counts as 1";
        EXPECT_EQ(cell->energy(), 1) << name;
    }
    // The placed cell is the counterpart: it keeps Boom's own type and is not overwritten by the
    // default.
    EXPECT_EQ(CellNamed<ChaSkillGrid>("S1")->runData()->GetHarmType(), eGameHarmType::Fire);
}

// Each bonus is cut to a whole number before it is added. Adding first would give 3.0 and a bonus
// of 3 instead of 2. No weapon has to be placed for the bonus to count.
TEST_F(MachineBuildTest, TheAttackBonusTruncatesEachPlacedSkill) {
    FightChargeModelRun& runner = Build({{0, 2, "s1"}, {1, 2, "s2"}});
    EXPECT_EQ(runner.addAtks(), 2) << "1.5 and 1.5 add 1 and 1";
}

TEST_F(MachineBuildTest, TheWeaponSharesItsBagRecordAndTheSkillKeepsACopy) {
    Build({{0, 1, "w1"}, {1, 2, "s2"}});
    const ChaGridRunCache& weapon = *CellNamed<ChaWeaponGrid>("W1")->runData();
    const ChaGridRunCache& skill = *CellNamed<ChaSkillGrid>("S2")->runData();
    BagWeaponSaveStruct* bagWeapon = Bag().GetBagWeaponSaveFormGuid("w1");
    EXPECT_EQ(weapon.weapionSave(), bagWeapon);
    EXPECT_EQ(weapon.mWeaponAtkValue,
              GameTool_Vals::GetWeaponSingleAtk(*weapon.mLRWeaponCell, *bagWeapon));
    EXPECT_EQ(weapon.mGridParent.get(), CellNamed<ChaWeaponGrid>("W1"));

    AddWeapon("w2", "Sword");  // the bag's list grows and moves its records
    // The record is looked up again because bagWeapon may dangle once the list has grown; it must
    // not be used from here on.
    Bag().GetBagWeaponSaveFormGuid("w1")->_moreEnergy = 7;
    ASSERT_NE(weapon.weapionSave(), nullptr);
    // Reading 7 shows that the run data reaches the bag's present record, not a copy or the place
    // where the record used to be.
    EXPECT_EQ(weapon.weapionSave()->_moreEnergy, 7);

    // The bag's record changes after the build, but the cell keeps the 1 it copied. Its energy
    // therefore stays 2 + 1 = 3 and does not become 2 + 9 = 11.
    Bag().GetBagSkillSaveFormRes("s2")->_exEnergy = 9;
    ASSERT_TRUE(skill.mSkillSave);
    EXPECT_EQ(skill.mSkillSave->_exEnergy, 1);
    EXPECT_EQ(CellNamed<ChaSkillGrid>("S2")->GetRunTimeEnergy(), 3) << "Zap 2 + its copy's 1";
}

TEST_F(MachineBuildTest, PlacementsThatCannotBeMadeAreSkipped) {
    AddSkill("s4", "Unwritten");
    // Four placements fail and the last two succeed. w1 and s1 each fail once at a position
    // without a cell and are then placed, so a failed try does not use up the item. S1 likewise
    // takes s1 after an unknown id was tried on it.
    FightChargeModelRun& runner = Build({{5, 1, "w1"},
                                         {0, 2, "not-in-bag"},
                                         {1, 2, "s4"},
                                         {0, 9, "s1"},
                                         {1, 1, "w1"},
                                         {0, 2, "s1"}});
    // Four failures give three lines: an id that is not in the bag is passed over silently.
    EXPECT_EQ(
        log_.errors(),
        (Lines{"FightChargeModelRun: no cell at (5, 1) for \"w1\"; the placement is skipped",
               "FightChargeModelRun: \"s4\" has no definition \"Unwritten\"; the cell stays "
               "empty",
               "FightChargeModelRun: no cell at (0, 9) for \"s1\"; the placement is skipped"}));
    EXPECT_EQ(CellNamed<ChaWeaponGrid>("W1")->runData(), nullptr);
    ASSERT_NE(CellNamed<ChaWeaponGrid>("W2")->runData(), nullptr);
    EXPECT_EQ(CellNamed<ChaSkillGrid>("S1")->runData()->mResValue, "s1");
    // The cell refused "s4" and counts as empty, so it gets the default skill like a cell that was
    // never named.
    EXPECT_EQ(CellNamed<ChaSkillGrid>("S2")->runData()->mResValue, "deploy_skill_Defult");
    EXPECT_FALSE(runner.trays()[0]->isValid());
    EXPECT_TRUE(runner.trays()[1]->isValid());
}

TEST_F(MachineBuildTest, AMissingTemplateBuildsNoMachine) {
    // Only the level 1 template was written in SetUp. This copy is used for the layout alone, so
    // the runner is asked for a level that has no template.
    MachineSpec level2 = kMachine;
    level2.level = 2;
    FightChargeModelRun& runner = Build({});
    Place(level2, {{0, 1, "w1"}});
    MakeChargeSystem();
    // Drops whatever the set-up logged, so that the list checked below holds only what this Reset
    // reports.
    log_.clear();
    runner.Reset();
    EXPECT_EQ(log_.errors(), Lines{"FightChargeModelRun: no machine \"TestMachine\" of level 2"});
    // The first Reset, inside Build, had a template to build from. The failed one must leave
    // neither that machine nor its trays behind.
    EXPECT_EQ(runner.chargemachine(), nullptr);
    EXPECT_TRUE(runner.trays().empty());
    // Starting and stepping without a machine must do nothing and stay quiet: the error count is
    // still 1 after three frames.
    runner.StartToRun();
    Step(3);
    EXPECT_EQ(log_.errors().size(), 1u);
}

TEST_F(MachineBuildTest, EveryBoardGetsAFreshMachine) {
    FightChargeModelRun& runner = Build({{0, 1, "w1"}, {0, 2, "s1"}});
    runner.StartToRun();
    Step(20);
    // Makes sure the first board really got going. Otherwise finding None after the rebuild would
    // prove nothing.
    ASSERT_NE(runner.trays()[0]->chargeState(), eAssaultChargeState::None);
    // The Ref turns false once its object is destroyed, which a raw pointer could not show.
    engine::Ref<engine::GameObject> first = runner.chargemachine()->gameObject();
    runner.EndRun();
    runner.Reset();
    EXPECT_FALSE(first->activeSelf()) << "hidden at once";
    // The runner's trays now belong to the new machine, so the charge reached in the first 20
    // frames is gone.
    EXPECT_EQ(runner.trays()[0]->chargeState(), eAssaultChargeState::None);
    EXPECT_TRUE(CellNamed<ChaSkillGrid>("S1")->packs().empty());
    Step(1);
    EXPECT_FALSE(first) << "destroyed at the end of the frame";
    // This can only be checked after the step, since the old copy is not destroyed until the frame
    // ends.
    EXPECT_EQ(runner.mChargeMachineRoot->transform()->childCount(), 1);
}

}  // namespace
