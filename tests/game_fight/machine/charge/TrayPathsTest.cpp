// Which way a charge runs and what a weapon's affixes change: two trays sharing a link's pack,
// the branch choice of each line-toward affix, the property affixes on the tray's statistics and
// the cool factor, and the enchant-up affixes on the machine's skill cells.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game_fight/support/MachineRunFixture.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using game_fight_testing::AffixRow;
using game_fight_testing::MachineSpec;
using Lines = std::vector<std::string>;

AffixSaveStruct Affix(const std::string& id, float value = 1.0f) {
    AffixSaveStruct affix;
    affix._resName = id;
    affix._compressValue = value;
    return affix;
}

class TrayPathsTest : public game_fight_testing::MachineRunFixture {
protected:
    void SetUp() override {
        MachineRunFixture::SetUp();
        WriteWeapon({"Sword", 2, 0.5f, 0.25f});
        for (int energy = 1; energy <= 5; ++energy)
            WriteSkill({"E" + std::to_string(energy), energy});
    }

    // The machine with the weapon "w" on every weapon cell given and skill placements by cell name
    // and definition; the runner reset.
    FightChargeModelRun& Build(const MachineSpec& machine,
                               const std::vector<std::pair<std::string, std::string>>& skills) {
        WriteMachine(machine);
        std::vector<ChargeDeployGrid> placements;
        for (const auto& cell : machine.cells) {
            if (cell.pos.y == 1) placements.push_back({cell.pos.x, cell.pos.y, "w"});
            for (const auto& [name, definition] : skills) {
                if (name != cell.name) continue;
                const std::string guid = "g" + name;
                if (!Bag().GetBagSkillSaveFormRes(guid)) AddSkill(guid, definition);
                placements.push_back({cell.pos.x, cell.pos.y, guid});
            }
        }
        Place(machine, std::move(placements));
        FightChargeModelRun& runner = MakeRunner();
        runner.Reset();
        return runner;
    }
};

// W1 and W2 each fill A through their own link, then both take the one link A -> B: they share
// B's pack, fill it twice as fast, and the tray that completes it sees two holders.
TEST_F(TrayPathsTest, TwoTraysShareTheirCommonLinksPack) {
    const MachineSpec machine{
        "Share",
        1,
        {{"W1", {0, 1}, {"A"}}, {"W2", {1, 1}, {"A"}}, {"A", {0, 2}, {"B"}}, {"B", {0, 3}, {}}}};
    AddWeapon("w", "Sword");
    FightChargeModelRun& runner = Build(machine, {{"A", "E1"}, {"B", "E1"}});
    runner.StartToRun();
    Step(32);
    AssaultLinkUnit* shared =
        runner.GetLinkUnit(CellNamed<ChaSkillGrid>("A"), CellNamed<ChaSkillGrid>("B"));
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->assaultList().size(), 2u);
    EXPECT_EQ(shared->toGridUnit()->assaultList().size(), 2u);
    ASSERT_EQ(CellNamed<ChaSkillGrid>("B")->packs().size(), 1u);
    const LuEnergyPack& pack = *CellNamed<ChaSkillGrid>("B")->packs().front();
    EXPECT_EQ(pack.GetShareCount(), 2);
    EXPECT_EQ(pack.Energys()[0].value(), 0.125f) << "each tray handed on a whole frame";
    EXPECT_EQ(CellNamed<ChaSkillGrid>("A")->packs().size(), 2u) << "one pack per link into A";
    Step(7);
    EXPECT_EQ(fired_, Lines{"W2: Ax1 Bx2"});
    EXPECT_EQ(pack.GetShareCount(), 1);
    Step(1);
    EXPECT_EQ(fired_, (Lines{"W2: Ax1 Bx2", "W1: Ax1 Bx1"}));
    EXPECT_TRUE(CellNamed<ChaSkillGrid>("B")->packs().empty()) << "its last holder left it full";
    EXPECT_TRUE(shared->assaultList().empty());
    EXPECT_EQ(shared->showState(), 1);
}

TEST_F(TrayPathsTest, TheLineTowardAffixChoosesTheBranch) {
    WriteAffixes({{"lr", "linetoward", "lefttoright", ""},
                  {"rl", "linetoward", "righttoleft", ""},
                  {"al", "linetoward", "abovetolow", ""},
                  {"la", "linetoward", "lowtoabove", ""}});
    // Fan: W links to L (column 0, energy 2), M (1, 3), R (2, 3) and D (1, row 3, energy 1).
    const MachineSpec fan{"Fan",
                          1,
                          {{"W", {1, 1}, {"L", "", "M", "R", "D"}},
                           {"L", {0, 2}, {}},
                           {"M", {1, 2}, {}},
                           {"R", {2, 2}, {}},
                           {"D", {1, 3}, {}}}};
    // Column: W links to D (row 3) before M (row 2), both in column 1.
    const MachineSpec column{
        "Column", 1, {{"W", {1, 1}, {"D", "M"}}, {"M", {1, 2}, {}}, {"D", {1, 3}, {}}}};
    const std::vector<std::pair<std::string, std::string>> skills{
        {"L", "E2"}, {"M", "E3"}, {"R", "E3"}, {"D", "E1"}};
    struct Case {
        const MachineSpec* machine;
        std::vector<std::string> affixes;
        std::vector<int> draws;  // the scripted draws the choice takes
        std::string chosen;
    };
    const std::vector<Case> cases{
        {&fan, {"lr"}, {}, "L"},
        {&fan, {"rl"}, {}, "R"},
        {&fan, {"lr", "rl"}, {}, "R"},  // the last line-toward affix wins
        {&column, {"lr"}, {}, "M"},     // equal columns: the smaller row
        {&column, {"rl"}, {}, "M"},
        {&fan, {"la"}, {}, "D"},   // the least energy, no tie
        {&fan, {"al"}, {0}, "M"},  // M and R tie at 3: a draw among them
        {&fan, {"al"}, {1}, "R"},
        {&fan, {}, {2, 5, 6, 7}, "R"},  // shuffled [L M R D]: position 0 swaps with 2
        {&fan, {}, {4, 5, 6, 7}, "L"},  // no swap moves L
    };
    AddWeapon("w", "Sword");
    for (const Case& c : cases) {
        std::vector<AffixSaveStruct> affixes;
        for (const std::string& id : c.affixes) affixes.push_back(Affix(id));
        Bag().GetBagWeaponSaveFormGuid("w")->_affixs = affixes;
        FightChargeModelRun& runner = Build(*c.machine, skills);
        testing_support::ScriptedRandom random;
        for (int draw : c.draws) random.Queue({draw});
        random.Queue({999});  // left over when the choice draws no more than scripted
        ChaGridBase* chosen = runner.trays().front()->GetNextNode(*CellNamed<ChaWeaponGrid>("W"));
        ASSERT_NE(chosen, nullptr);
        const std::string what = c.machine->name + " with " + std::to_string(c.affixes.size()) +
                                 " affixes, " + std::to_string(c.draws.size()) + " draws";
        EXPECT_EQ(chosen->gameObject()->name(), c.chosen) << what;
        EXPECT_EQ(random.remaining(), 1u) << what;
    }
    EXPECT_TRUE(log_.errors().empty()) << testing::PrintToString(log_.errors());
}

// Each property affix of the weapon adds its value to the tray's statistics by the affix map.
TEST_F(TrayPathsTest, PropertyAffixesLayerTheTraysStatistics) {
    using Stats = std::vector<float>;
    const auto read = [](AssailantDycProperty& s) {
        return Stats{s.mAppendPbAdd.value(),
                     s.mFinalDmgAdd.value(),
                     s.mPhysicsDmgAdd.value(),
                     s.mFireDmgAdd.value(),
                     s.mIceDmgAdd.value(),
                     s.mLightDmgAdd.value(),
                     s.mHitRateAdd.value(),
                     s.mCritRateAdd.value(),
                     s.mCritDmgAdd.value(),
                     s.mDecArmor.value(),
                     static_cast<float>(s.mEnergy.value()),
                     s.mCoolDown.value()};
    };
    struct Case {
        std::string subType;
        float value;
        Stats expected;  // append, final, physics, fire, ice, light, hit, crit, crit dmg,
                         // armour, energy, cool-down
    };
    const std::vector<Case> cases{
        {"physicsdmg", 0.25f, {0, 0, 0.25f, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"elementdmg", 0.25f, {0, 0, 0, 0.25f, 0.25f, 0.25f, 0, 0, 0, 0, 0, 0}},
        {"firedmg", 0.25f, {0, 0, 0, 0.25f, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"icedmg", 0.25f, {0, 0, 0, 0, 0.25f, 0, 0, 0, 0, 0, 0, 0}},
        {"lightdmg", 0.25f, {0, 0, 0, 0, 0, 0.25f, 0, 0, 0, 0, 0, 0}},
        {"armorless", 0.25f, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0.25f, 0, 0}},
        {"critrate", 0.25f, {0, 0, 0, 0, 0, 0, 0, 0.25f, 0, 0, 0, 0}},
        {"critdmg", 0.25f, {0, 0, 0, 0, 0, 0, 0, 0, 0.25f, 0, 0, 0}},
        {"hitrate", 0.25f, {0, 0, 0, 0, 0, 0, 0.25f, 0, 0, 0, 0, 0}},
        {"appendPb", 0.25f, {0.25f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"energydec", 2.75f, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -2, 0}},
        {"weaponenergyadd", 2.75f, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0}},
        {"chargetime", 0.25f, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.25f}},
        {"totalDmg", 0.25f, Stats(12, 0.0f)},
        {"hitchain", 0.25f, Stats(12, 0.0f)},
        {"newchain", 0.25f, Stats(12, 0.0f)},
    };
    std::vector<AffixRow> rows;
    for (const Case& c : cases) rows.push_back({c.subType, "property", c.subType, ""});
    WriteAffixes(rows);
    const MachineSpec machine{"One", 1, {{"W", {0, 1}, {"S"}}, {"S", {0, 2}, {}}}};
    AddWeapon("w", "Sword");
    for (const Case& c : cases) {
        Bag().GetBagWeaponSaveFormGuid("w")->_affixs = {Affix(c.subType, c.value)};
        AssaultChargeTray& tray = *Build(machine, {}).trays().front();
        EXPECT_EQ(read(tray.assailantDyc()), c.expected) << c.subType;
        EXPECT_EQ(tray.affixRunList().size(), 1u) << c.subType;
    }
}

// The charge and cool times shrink by the cool-down statistic down to a tenth; the energy of a
// charge follows the energy statistic and the record's extra energy, and never drops below 1.
TEST_F(TrayPathsTest, TheCoolFactorAndTheEnergyOfACharge) {
    WriteAffixes({{"cd", "property", "chargetime", ""},
                  {"less", "property", "energydec", ""},
                  {"more", "property", "weaponenergyadd", ""}});
    WriteWeapon({"Slow", 3, 0.75f, 0.5f});
    const MachineSpec machine{"One", 1, {{"W", {0, 1}, {"S"}}, {"S", {0, 2}, {}}}};
    struct Case {
        std::vector<AffixSaveStruct> affixes;
        int moreEnergy;
        float chargeTime;
        float coolTime;
        int energy;
    };
    const std::vector<Case> cases{
        {{}, 0, 0.75f, 0.5f, 3},
        {{Affix("cd", 0.25f)}, 0, 0.5625f, 0.375f, 3},
        {{Affix("cd", 0.5f), Affix("cd", 0.25f)}, 0, 0.75f * 0.25f, 0.5f * 0.25f, 3},
        {{Affix("cd", 0.95f)}, 0, 0.75f * 0.1f, 0.1f * 0.5f, 3},
        {{Affix("cd", 1.5f)}, 0, 0.75f * 0.1f, 0.1f * 0.5f, 3},
        {{Affix("more", 2.9f)}, 1, 0.75f, 0.5f, 6},
        {{Affix("less", 5.0f)}, 0, 0.75f, 0.5f, 1},  // 3 - 5 would never end a charge
        {{Affix("less", 3.0f)}, 0, 0.75f, 0.5f, 1},
    };
    AddWeapon("w", "Slow");
    for (const Case& c : cases) {
        BagWeaponSaveStruct& record = *Bag().GetBagWeaponSaveFormGuid("w");
        record._affixs = c.affixes;
        record._moreEnergy = c.moreEnergy;
        const AssaultChargeTray& tray = *Build(machine, {}).trays().front();
        const std::string what =
            std::to_string(c.affixes.size()) + " affixes, energy " + std::to_string(c.energy);
        EXPECT_EQ(tray.resChargeTime(), c.chargeTime) << what;
        EXPECT_EQ(tray.coolTime(), c.coolTime) << what;
        EXPECT_EQ(tray.resEnergy(), c.energy) << what;
        EXPECT_EQ(tray.chargeRunValue(), static_cast<float>(c.energy) / c.chargeTime) << what;
    }
}

// Enchant-up affixes add to the first skill cell (machine order) holding their skill; several
// weapons stack there; an energy decrease shrinks that cell's packs; a skill without definition
// is reported and skipped.
TEST_F(TrayPathsTest, EnchantUpAffixesReachTheFirstCellOfTheirSkill) {
    WriteAffixes({{"up_crit", "enchanUp", "critrate", "E3"},
                  {"up_less", "enchanUp", "energydec", "E3"},
                  {"up_empty", "enchanUp", "hitrate", FightChargeModelRun::mDefultValue},
                  {"up_lost", "enchanUp", "critrate", "NoSuchSkill"}});
    const MachineSpec machine{"Two",
                              1,
                              {{"W1", {0, 1}, {"A"}},
                               {"W2", {1, 1}, {"B"}},
                               {"A", {0, 2}, {}},
                               {"B", {1, 2}, {}},
                               {"C", {0, 3}, {}},
                               {"D", {1, 3}, {}}}};
    AddWeapon("w", "Sword",
              {Affix("up_crit", 0.25f), Affix("up_less", 2.0f), Affix("up_empty", 0.5f),
               Affix("up_lost", 1.0f)});
    Build(machine, {{"B", "E3"}});
    const ChaSkillGrid& b = *CellNamed<ChaSkillGrid>("B");
    EXPECT_EQ(b.runData()->mAssailantDyc.mCritRateAdd.value(), 0.5f) << "two weapons stack";
    EXPECT_EQ(b.runData()->mAssailantDyc.mEnergy.value(), -4);
    EXPECT_EQ(b.GetRunTimeEnergy(), 1);
    EXPECT_EQ(b.energy(), 1) << "the packs shrank with the energy";
    EXPECT_EQ(CellNamed<ChaSkillGrid>("A")->runData()->mAssailantDyc.mHitRateAdd.value(), 1.0f)
        << "A is the first empty cell: it takes both weapons' default-skill affix";
    EXPECT_EQ(CellNamed<ChaSkillGrid>("C")->runData()->mAssailantDyc.mHitRateAdd.value(), 0.0f);
    EXPECT_EQ(log_.errors(), (Lines{"词缀BUFF技能找不到，配置有错误up_lost",
                                    "词缀BUFF技能找不到，配置有错误up_lost"}));
}

}  // namespace
