// The item factory's rolls against hand-computed values: the weapon attack of a rolled and of a
// forced quality (a forced quality past the bands reads the last band), the guarded divisors,
// the quality cap of drop weapons, extra energy, search modes, reward texts, and the skills'
// attack, quality bonuses and Assist rule. The pack's machine has 2 weapon and 4 skill cells.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/factory/GameTool_CreateFactory.h"
#include "game/data/resource/GameTool_Resource.h"
#include "game/data/save/GameSave_Bagpack.h"
#include "tests/game_data/support/EconomyFixture.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using Lines = std::vector<std::string>;
using testing_support::ScriptedRandom;

// Level 1: bands of a quarter each, equal chances, divisors 1.25, 2 and 2. Level 2: every
// divisor 0, and no skill attack range.
constexpr const char* kRows = R"([
  {"id": 1, "fvefficient": [1, 1], "fve_relative": [0.25, 0.5, 0.75, 1.0],
   "fve_relative_prob": [0.25, 0.25, 0.25, 0.25], "skilladds": [1.0, 2.0],
   "skill_qu_prob": [0.5, 0.25, 0.25], "fufiex_skillquality": 0.25, "fufiex_skillcore": 1.0,
   "wintensify_fixed": 0.5, "fufiex_affix": 0.5, "loot_money": 50},
  {"id": 2, "fvefficient": [1, 1], "fve_relative": [0.25, 0.5, 0.75, 1.0],
   "fve_relative_prob": [1.0], "skilladds": [0, 0], "skill_qu_prob": [1.0],
   "fufiex_skillquality": -1, "fufiex_skillcore": -1, "wintensify_fixed": -0.5,
   "fufiex_affix": -0.5, "loot_money": 50}
])";

// The level serves as both mapIndex and totalMapIndex, so a record's _droplevel equals the level.
// The attack range is 1000 to 2000 on both maps, which leaves the fightingCapacity rows as the
// reason why their attacks differ.
std::string Map(int level) {
    return R"({"sectionIndex": 1, "mapIndex": )" + std::to_string(level) +
           R"(, "currency": 20, "atkPower_low": 1000, "atkPower_hight": 2000, "totalMapIndex": )" +
           std::to_string(level) + "}";
}

// Builds a skill prefab whose cell reaches its ability through a reference: the ref 2 must match
// the id 2 of the child. The ability type and the attack type are set separately, because an
// Assist ability and an attack of kind assist follow different rules.
std::string Skill(const std::string& ability, const std::string& attack) {
    return R"({"components": [{"type": "LR_SkillCell", "fields": {"_name": "s",
      "_AbilityObj": {"ref": 2}}}], "children": [{"name": "Ability", "id": 2, "components": [
      {"type": "LRA_AtkerRoot", "fields": {"_abilitytype": ")" +
           ability + R"(", "_attackType": ")" + attack + R"("}}]}]})";
}

// Runs the factory on numbers small enough to check by hand. SetUp switches to a copy of the pack,
// writes its own capacity rows, two maps and three skills there, and loads the tables from it. The
// tests then script the random draws in the order the factory takes them, so adding, dropping or
// reordering a draw in the factory changes the expected values.
class ItemFactoryTest : public game_data_testing::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        // This must come before any Write or Edit, so that they change the copy and not the pack
        // itself.
        UsePackCopy();
        Write("Config_Json/fightingCapacity.json", kRows);
        Write("Maps/main/s1/MapDesign1.json", Map(1));
        Write("Maps/main/s1/MapDesign2.json", Map(2));
        Write("Prefab/Skills/sk_attack.json", Skill("Skill", "attack"));
        Write("Prefab/Skills/sk_assistkind.json", Skill("Skill", "assist"));
        Write("Prefab/Skills/sk_assist.json", Skill("Assist", "assist"));
        // Quality ceiling 2 on levels 1 and 2, 5 from level 3.
        Edit("Vals/Vals_Game.json", [](nlohmann::ordered_json& json) {
            // Entry q is the first level that may give quality q. Level 1 satisfies the entries 0
            // to 2, and the entries 3 to 5 open together at level 3.
            json["components"][0]["fields"]["mWeaponQualitLevel"] = {1, 1, 1, 3, 3, 3};
        });
        // The tables are loaded last so that they contain the rows written above.
        LoadTables();
    }
    static constexpr const char* kSword = "deploy_weapon_steelgrain";  // two search modes
};

TEST_F(ItemFactoryTest, WeaponAttackFollowsTheBandOfTheStep) {
    struct Case {
        int forced;
        float r, f;  // unit draws
        int attack, step;
    };
    // The rolled case comes to 162.5 and is returned as 162. For forced 0 the band value is 0:
    // 1000 ÷ 1.25 = 800, × 0.25 = 200, ÷ 2 = 100. For forced 3 the value is 1: 2000 ÷ 1.25 = 1600,
    // × 0.25 = 400, ÷ 2 = 200. A forced 5 reports step 3, the band actually read.
    const std::vector<Case> cases = {
        // r 0.6 → step 2, f in [0.5, 0.75] at 0.5 → 0.625: (1625 ÷ 1.25) × (0.5 ÷ 2) ÷ 2
        {-1, 0.6f, 0.5f, 162, 2},
        {0, 0.9f, 0.0f, 100, 0},  // forced: r is drawn but not used; band [0, 0.25]
        {3, 0.0f, 1.0f, 200, 3},
        {5, 0.0f, 1.0f, 200, 3},  // past the four bands: the last one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.forced);
        ScriptedRandom random{c.r, c.f};
        int step = -1;
        EXPECT_EQ(GameTool_CreateFactory::AccWeaponAtk(1, c.forced, step), c.attack);
        EXPECT_EQ(step, c.step);
        // Both draws are used up even when the quality is forced, so forcing one does not shift
        // the draws that follow.
        EXPECT_EQ(random.remaining(), 0u);
    }
    EXPECT_EQ(log_.errors(), Lines{});
}

TEST_F(ItemFactoryTest, AZeroDivisorOfTheAttackIsLeftOutWithALine) {
    // Step 0 with f 0 stands for the bottom of the range, an attack power of 1000.
    ScriptedRandom random{0.0f, 0.0f};
    int step = -1;
    // 1000 undivided, × (1 undivided ÷ 2 cells), undivided: 500.
    EXPECT_EQ(GameTool_CreateFactory::AccWeaponAtk(2, 0, step), 500);
    // On level 2 the three divisors are 1 - 1, 1 - 1 and 1 - 0.5 - 0.5. Each one is skipped on its
    // own and reported in the order the formula applies them.
    const std::string tail = "); the undivided value is used";
    EXPECT_EQ(
        log_.errors(),
        (Lines{"GameTool_CreateFactory: AccWeaponAtk divides by zero (1 + "
               "fufiex_skillquality" +
                   tail,
               "GameTool_CreateFactory: AccWeaponAtk divides by zero (1 + fufiex_skillcore" + tail,
               "GameTool_CreateFactory: AccWeaponAtk divides by zero (1 + wintensify_fixed "
               "+ fufiex_affix" +
                   tail}));
}

TEST_F(ItemFactoryTest, ADropWeaponIsCappedByItsLevelButKeepsItsBand) {
    const MapDesign* map = GameTool_Resource::GetMainMap(1);
    ASSERT_NE(map, nullptr);
    // r 0.9 → step 3, f 1 → 200; energy draw 25 of 100 is not above quality 2's 25 %; search
    // mode 1 of 2; then two affixes: slot, definition and value each.
    ScriptedRandom random{0.9f, 1.0f, 0.25f, 1, 0.0f, 0, 0.5f, 0.0f, 0, 0.5f};
    const BagWeaponSaveStruct weapon = GameTool_CreateFactory::Packweapon(kSword, 4, *map, 7);
    // The roll gave step 3, but level 1 allows no more than quality 2. The cap comes after the
    // attack roll, so the attack below is still the 200 of the top band.
    EXPECT_EQ(weapon._quality, 2);
    EXPECT_FLOAT_EQ(weapon._baseAtk, 200.0f);
    // Energy follows the capped quality: 2 gives 3 when the draw does not exceed its chance.
    EXPECT_EQ(weapon._moreEnergy, 3);
    EXPECT_EQ(weapon._searchIndex, 1);
    EXPECT_EQ(weapon._droplevel, 1);
    EXPECT_EQ(weapon._level, 4);
    EXPECT_EQ(weapon._intensifylevel, 7);
    EXPECT_TRUE(weapon._isNew);
    EXPECT_EQ(weapon._Guid.size(), 32u);
    // The number of affixes also follows the capped quality, not the rolled step.
    EXPECT_EQ(weapon._affixs.size(), 2u);
    EXPECT_FLOAT_EQ(weapon._appendpb, 0.0f);
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(log_.errors(), Lines{});
}

TEST_F(ItemFactoryTest, ExtraEnergyByQuality) {
    struct Case {
        int quality;
        float draw;  // unit draw of [0, 100]
        int energy;
    };
    // The unit draw is scaled to 0 to 100 and compared with the quality's chance; a draw equal to
    // the chance still wins. Quality 1 has a chance of 25, so 0.25 gives 2 energy and 0.26 gives
    // 1. Quality 5 wins at 85 and misses at 86. Quality 7 lies outside the known ones: it is
    // stored as given but gets no energy.
    const std::vector<Case> cases = {
        {0, 0.01f, 0}, {0, 0.0f, 1},  // a draw of exactly 0 is not above a chance of 0
        {1, 0.25f, 2}, {1, 0.26f, 1}, {3, 0.35f, 4}, {5, 0.85f, 5}, {5, 0.86f, 4}, {7, 0.5f, 0}};
    for (const Case& c : cases) {
        ScriptedRandom random{c.draw};
        BagWeaponSaveStruct weapon;
        GameTool_CreateFactory::GenWeaponQuality(weapon, c.quality);
        EXPECT_EQ(weapon._quality, c.quality);
        EXPECT_EQ(weapon._moreEnergy, c.energy) << c.quality << " " << c.draw;
    }
    BagWeaponSaveStruct weapon;
    weapon._quality = 4;
    // The append value is worked out from the record's quality; quality 4 gives 1, while the
    // quality 2 weapon above has 0.
    GameTool_CreateFactory::reCountPb(weapon);
    EXPECT_FLOAT_EQ(weapon._appendpb, 1.0f);
}

TEST_F(ItemFactoryTest, RewardTextsClampTheirNumbersAndRefuseOtherForms) {
    const std::optional<BagWeaponSaveStruct> weapon =
        GameTool_CreateFactory::PackweaponFReward(std::string(kSword) + ",9,3,0", 1);
    ASSERT_TRUE(weapon);
    EXPECT_EQ(weapon->_resName, kSword);
    // 9 is clamped to the highest quality, 5. The ceiling of level 1 does not apply to rewards,
    // since it would have made this 2.
    EXPECT_EQ(weapon->_quality, 5);
    EXPECT_EQ(weapon->_level, 3);
    EXPECT_EQ(weapon->_intensifylevel, 0);
    EXPECT_EQ(weapon->_droplevel, 1);
    EXPECT_EQ(weapon->_affixs.size(), 5u);
    EXPECT_EQ(log_.errors(), Lines{});

    // One text for each way to fail: too few fields, a quality that is not a number, an empty
    // name, and too many fields.
    for (const std::string text : {"sword,1,1", "sword,x,1,0", ",1,1,0", "sword,1,1,0,2"}) {
        EXPECT_FALSE(GameTool_CreateFactory::PackweaponFReward(text, 1)) << text;
    }
    // Each refused text logs exactly one line.
    EXPECT_EQ(log_.errors().size(), 4u);
    EXPECT_EQ(log_.errors()[0],
              "GameTool_CreateFactory: reward weapon \"sword,1,1\" is not "
              "\"<name>,<quality>,<level>,<intensify>\"");
}

TEST_F(ItemFactoryTest, PlainAndBareWeaponsCarryNoRolls) {
    ScriptedRandom random{};
    const BagWeaponSaveStruct plain = GameTool_CreateFactory::PackweaponNoAffix(kSword, 3, 2, 1);
    EXPECT_EQ(plain._quality, 3);
    EXPECT_FALSE(plain._isNew);
    EXPECT_FLOAT_EQ(plain._baseAtk, 0.0f);
    EXPECT_TRUE(plain._affixs.empty());
    // An unknown name still returns a record, with quality 0 in place of the 3 asked for. It gets
    // its own Guid, so it can be told apart from other records.
    const BagWeaponSaveStruct bare = GameTool_CreateFactory::Packweapon("nothing", 3, 2, 1);
    EXPECT_EQ(bare._quality, 0);
    EXPECT_TRUE(bare._isNew);
    EXPECT_NE(bare._Guid, plain._Guid);
    // A weapon without a definition keeps search mode 0.
    BagWeaponSaveStruct lost = bare;
    GameTool_CreateFactory::GenWeaponSerch(lost);
    EXPECT_EQ(lost._searchIndex, 0);
    EXPECT_EQ(random.remaining(), 0u);
}

TEST_F(ItemFactoryTest, SkillAttackQualityAndTheirBonuses) {
    int step = -1;
    {
        // r 0.6 → step 1, g in [0.5, 0.75] at 0.5: (0.625 × 1 + 1) × 2000 ÷ 4 cells
        ScriptedRandom random{0.6f, 0.5f};
        // Skill bands begin one entry later than weapon bands: step 1 reads 0.5 to 0.75 here, the
        // range that belongs to step 2 of a weapon.
        EXPECT_FLOAT_EQ(GameTool_CreateFactory::AccSkillAtk(1, step), 812.5f);
        EXPECT_EQ(step, 1);
    }
    struct Case {
        const char* name;
        int given;  // -1: rolled
        int quality, exEnergy;
        float exAtk, exApnd;
    };
    // Every roll draws r 1 (step 2) and g 0 (0.75): attack 875.
    const std::vector<Case> cases = {
        {"sk_attack", -1, 2, 1, 875.0f, 1.0f},
        {"sk_assistkind", -1, 2, 1, 875.0f * 1.25f, 0.0f},
        {"sk_attack", 1, 1, 0, 875.0f, 0.0f},
        {"sk_attack", 5, 2, 1, 875.0f, 1.0f},  // capped by the level and 2
        {"sk_assist", 0, 1, 0, 875.0f, 0.0f},  // Assist skills are always quality 1
        {"sk_assist", 2, 1, 0, 875.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.given));
        ScriptedRandom random{1.0f, 0.0f};
        const std::optional<BagSkillSaveStruct> skill =
            c.given < 0 ? GameTool_CreateFactory::PackAtkSkill(c.name, 4, 1)
                        : GameTool_CreateFactory::PackAtkSkillForquite(c.name, 4, 1, c.given);
        ASSERT_TRUE(skill);
        EXPECT_EQ(skill->_quality, c.quality);
        EXPECT_EQ(skill->_exEnergy, c.exEnergy);
        // A given quality does not move the attack, which keeps the rolled step. For quality 1 the
        // band of step 1 would give (0.5 + 1) × 2000 ÷ 4 = 750, yet 875 is expected.
        EXPECT_FLOAT_EQ(skill->_exAtk, c.exAtk);
        EXPECT_FLOAT_EQ(skill->_exApnd, c.exApnd);
        EXPECT_EQ(skill->_level, 4);
        EXPECT_EQ(skill->_droplevel, 1);
        EXPECT_TRUE(skill->_isNew);
    }
    EXPECT_EQ(log_.errors(), Lines{});
}

TEST_F(ItemFactoryTest, ASkillAttackBelowOneIsOneAndAMissingSkillIsNoRecord) {
    ScriptedRandom random{0.5f, 0.5f};
    int step = -1;
    // Both skilladds of level 2 are 0, so the attack works out to 0 and is raised to the minimum
    // of 1.
    EXPECT_FLOAT_EQ(GameTool_CreateFactory::AccSkillAtk(2, step), 1.0f);
    EXPECT_FALSE(GameTool_CreateFactory::PackAtkSkill("nope", 1, 1));
    // Only the missing skill is reported. The skill attack logs no zero divisor on level 2, where
    // the weapon attack logs three.
    EXPECT_EQ(log_.errors(), Lines{"技能:nope,配置找不到"});
}

TEST_F(ItemFactoryTest, TheBagAddsRecordsMadeFromADefinitionName) {
    GameSave_Bagpack& bag = Bag();
    ScriptedRandom random{1.0f, 0.0f};
    // Quality 2 is asked for, but the Assist rule also holds when a skill is added through the
    // bag, so the record gets 1.
    EXPECT_TRUE(bag.AddSkill("sk_assist", 2, 1, 1, false));
    ASSERT_EQ(bag.mListBagSkill.size(), 1u);
    EXPECT_EQ(bag.mListBagSkill[0]._quality, 1);
    // A name without a definition adds nothing, so the size stays 1 and no empty record reaches
    // the save.
    EXPECT_FALSE(bag.AddSkill("nope", 0, 1, 1, true));
    EXPECT_EQ(bag.mListBagSkill.size(), 1u);

    const BagWeaponSaveStruct* weapon = bag.AddWeapon(kSword, 1, 2, 1, 0);
    ASSERT_NE(weapon, nullptr);
    ASSERT_EQ(bag.mListBagWeapon.size(), 1u);
    // The returned pointer is the record stored in the bag, not a separate copy.
    EXPECT_EQ(&bag.mListBagWeapon[0], weapon);
    EXPECT_EQ(weapon->_quality, 1);
    EXPECT_EQ(weapon->_level, 2);
    EXPECT_EQ(weapon->_affixs.size(), 1u);
    EXPECT_EQ(log_.errors(), Lines{"技能:nope,配置找不到"});
}

}  // namespace
