// The game's formulas against hand-computed values: attack as shown and as fought, attack per
// second, extra hits, enhancement chance, price and ceiling, chip and reroll prices,
// decomposition values, level speed with its texts and stars, quality colours with their error
// texts, level positions, and each guarded division with its line and neutral result.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/scene/GameObject.h"
#include "framework/core/event/EventBus.h"
#include "framework/core/event/EventInterface.h"
#include "framework/core/event/SIEventBus.h"
#include "framework/core/request/Interface.h"
#include "game/data/formula/Event_UI_NewMarkEvent.h"
#include "game/data/formula/GameTool_Vals.h"
#include "game/data/tuning/Vals_Game.h"
#include "tests/game_data/support/EconomyFixture.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using Lines = std::vector<std::string>;

// Drop level 1 has loot 6000 and an efficiency of exactly 1 (a period of 60 s); drop level 2
// has no efficiency at all.
constexpr const char* kRows = R"([
  {"id": 1, "fvefficient": [0.5, 1.5], "loot_money": 6000},
  {"id": 2, "fvefficient": [0, 0], "loot_money": 6000}
])";
constexpr const char* kGame = R"({"components": [{"type": "Vals_Game", "fields": {
  "mRandomAffixCost": 100, "mWeaponUpgradeCost": [5, 10, 20], "mWeaponChipLevelUpDropRate": 2,
  "mBreakChipDrop": [1, 2, 3], "mBreakChipLevelUpDropRate": 3}}]})";

// Writes small tables with round numbers, so the expected values can be worked out by hand. The
// weapon component supplies times and harm type, a save made by Weapon() supplies levels and base
// attack, and the player's bonuses come from the common save.
class GameToolValsTest : public game_data_testing::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        UseEmptyRoot();
        Write("Config_Json/fightingCapacity.json", kRows);
        Write("Vals/Vals_Game.json", kGame);
        Write("Config_Json/affixability.json", "[]");
        // The files above have to be in place before this call, which reads them into the tables
        // the formulas use.
        LoadTables();
        weapon_ = engine::GameObject::Create("sword")->AddComponent<LR_WeaponCell>();
    }
    // Sets the name and the two levels and leaves the other fields at their defaults. A test that
    // needs a base attack sets _baseAtk itself.
    static BagWeaponSaveStruct Weapon(int droplevel, int intensify) {
        BagWeaponSaveStruct save;
        save._resName = "sword";
        save._droplevel = droplevel;
        save._intensifylevel = intensify;
        return save;
    }
    LR_WeaponCell* weapon_ = nullptr;
};

// The first seven fields are inputs. The last five are the expected results, cut to whole numbers:
// GetAtkFromWeapon, GetWeaponSingleAtk, the two shown parts, and GetWeaponCompareAtk.
struct AttackCase {
    float baseAtk, chargeTime, coolTime;
    int intensify;
    eGameHarmType harm;
    int addPhysics, addElement;
    int atk, single, shownBase, shownAdd, compare;
};

TEST_F(GameToolValsTest, AttackShownAndFoughtFollowTheCycleTheEnhancementAndThePlayer) {
    // The cycle is charge plus cool time, 2 s in the first three rows. GetAtkFromWeapon leaves the
    // player's bonus out, so it stays 24 while the bonus changes; the fought value adds it: 24.15
    // + 7 = 31.15, cut to 31. The shown parts split that into 21 and 10. The last row has a cycle
    // of 1 and no enhancement, and Ice ignores the physics bonus of 50, so the attack stays 3.
    const std::vector<AttackCase> cases = {
        // x = 10.5 × 2 = 21; 21 + 21 × 0.15 = 24.15; compare 10.5 × 1.15 = 12.075
        {10.5f, 1.5f, 0.5f, 10, eGameHarmType::physics, 7, 3, 24, 31, 21, 10, 12},
        // an element weapon takes the element bonus: trunc(3.15 + 21 + 3) = 27
        {10.5f, 1.5f, 0.5f, 10, eGameHarmType::Fire, 7, 3, 24, 27, 21, 6, 12},
        // a negative bonus drops the total below the base: base = total, add 0
        {10.5f, 1.5f, 0.5f, 10, eGameHarmType::physics, -9, 0, 24, 15, 15, 0, 12},
        {3.0f, 1.0f, 0.0f, 0, eGameHarmType::Ice, 50, 0, 3, 3, 3, 0, 3},
    };
    for (const AttackCase& c : cases) {
        // The two numbers together identify the row in a failure message: 24 and 31 give 24031.
        SCOPED_TRACE(c.atk * 1000 + c.single);
        weapon_->_ChargeTime = c.chargeTime;
        weapon_->_CoolTime = c.coolTime;
        weapon_->_harmType = c.harm;
        // The formulas take the bonuses from the common save and not as arguments, so both are
        // written again for each row.
        Common().mPlayerSave.mAddphysics = c.addPhysics;
        Common().mPlayerSave.mAddelement = c.addElement;
        BagWeaponSaveStruct save = Weapon(1, c.intensify);
        save._baseAtk = c.baseAtk;
        EXPECT_EQ(GameTool_Vals::GetAtkFromWeapon(*weapon_, save), c.atk);
        EXPECT_EQ(GameTool_Vals::GetWeaponSingleAtk(*weapon_, save), c.single);
        // No row expects -1, so an output the call leaves untouched fails the check.
        int base = -1, add = -1;
        GameTool_Vals::GetWeaponShowAtkValues(*weapon_, save, base, add);
        EXPECT_EQ(base, c.shownBase);
        EXPECT_EQ(add, c.shownAdd);
        EXPECT_EQ(GameTool_Vals::GetWeaponCompareAtk(*weapon_, save), c.compare);
    }
    // The argument is the enhancement level and the result a fraction: level 10 gives 15%, the
    // 0.15 used in the rows above.
    EXPECT_FLOAT_EQ(GameTool_Vals::GetWeaponIntensifyUp(10.0f), 0.15f);
    EXPECT_EQ(log_.errors(), Lines{});
}

TEST_F(GameToolValsTest, AttackPerSecondDividesByTheCycleAndAZeroCycleGivesZero) {
    weapon_->_ChargeTime = 1.5f;
    weapon_->_CoolTime = 0.5f;
    // 101 ÷ (1.5 + 0.5) = 50.5, cut to 50.
    EXPECT_EQ(GameTool_Vals::GetWeaponDPS(101, *weapon_, Weapon(1, 0)), 50);
    EXPECT_EQ(log_.errors(), Lines{});
    weapon_->_ChargeTime = 0.0f;
    weapon_->_CoolTime = 0.0f;
    // With both times at zero there is nothing to divide by. The call returns 0 and logs one line
    // that names the weapon.
    EXPECT_EQ(GameTool_Vals::GetWeaponDPS(101, *weapon_, Weapon(1, 0)), 0);
    EXPECT_EQ(log_.errors(),
              Lines{"GameTool_Vals: GetWeaponDPS divides by zero (the cycle of sword); 0 is used"});
}

TEST_F(GameToolValsTest, AppendCountsSplitTheWholeAndRollTheRest) {
    int count = -1;
    float more = -1.0f;
    GameTool_Vals::GenAppendPb(2.75f, count, more);
    EXPECT_EQ(count, 2);
    EXPECT_FLOAT_EQ(more, 0.75f);
    // The whole part is rounded down, not towards zero: -0.5 splits into -1 and 0.5, so the rest
    // is still a usable chance, never a negative one.
    GameTool_Vals::GenAppendPb(-0.5f, count, more);
    EXPECT_EQ(count, -1);
    EXPECT_FLOAT_EQ(more, 0.5f);

    // The draws are used in order, so a further rolling call placed between these would shift the
    // later results.
    testing_support::ScriptedRandom random{0.25f, 0.26f};
    EXPECT_EQ(GameTool_Vals::GenAppendCount(2.0f), 2);  // no fraction: no draw
    // Both draws are still there: a whole count must not use up randomness.
    EXPECT_EQ(random.remaining(), 2u);
    EXPECT_EQ(GameTool_Vals::GenAppendCount(0.25f), 1);  // the chance is not below the draw
    EXPECT_EQ(GameTool_Vals::GenAppendCount(0.25f), 0);
    EXPECT_EQ(random.remaining(), 0u);
}

TEST_F(GameToolValsTest, EnhancementChancePriceAndCeilingStepEveryFiveLevels) {
    struct Step {
        int intensify;
        float chance;
        long long price;  // loot 6000 ÷ 5 × factor
    };
    // The step is the level divided by 5, rounded down. Each step takes 0.15 off the chance and
    // adds 1200 to the price: level 10 is step 2, so 0.95 - 0.30 = 0.65 and 1200 × 3 = 3600. Level
    // 29 still belongs to the last step, while 30 and -5 lie outside and get the values of the
    // first.
    const std::vector<Step> steps = {{0, 0.95f, 1200},  {4, 0.95f, 1200}, {5, 0.8f, 2400},
                                     {10, 0.65f, 3600}, {15, 0.5f, 4800}, {20, 0.35f, 6000},
                                     {25, 0.2f, 7200},  {29, 0.2f, 7200}, {30, 0.95f, 1200},
                                     {-5, 0.95f, 1200}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.intensify);
        EXPECT_FLOAT_EQ(GameTool_Vals::GetWeaponUpgradeprobability(Weapon(1, s.intensify)),
                        s.chance);
        // The level that sets the price is the second argument. The save is at enhancement 0 in
        // each row and supplies the drop level.
        EXPECT_EQ(GameTool_Vals::GetWeaponUpgradeMoney(Weapon(1, 0), s.intensify), s.price);
    }
    // From quality 0 to 5 the ceiling is 5 × (quality + 1), so quality 3 gives 20. The values just
    // outside, -1 and 6, fall back to 5.
    const std::vector<std::pair<int, int>> ceilings = {{-1, 5}, {0, 5},  {1, 10},
                                                       {3, 20}, {5, 30}, {6, 5}};
    for (const auto& [quality, ceiling] : ceilings) {
        EXPECT_EQ(GameTool_Vals::GetWeaponUpgradeMaxIntensify(quality), ceiling) << quality;
    }
    // n = 1..4 cost 1200 each, n = 5 and 6 cost 2400 each.
    EXPECT_EQ(Vals_Game::GetWeaponTotalCost(Weapon(1, 0)), 0);
    // 4 × 1200 + 2 × 2400 = 9600. Counting runs from 1 to the level reached; from 0 to 5 it would
    // be 5 × 1200 + 2400 = 8400.
    EXPECT_EQ(Vals_Game::GetWeaponTotalCost(Weapon(1, 6)), 9600);
    EXPECT_EQ(log_.errors(), Lines{});

    // The table has no row for drop level 9: the price is 0 and the failed lookup is logged.
    EXPECT_EQ(GameTool_Vals::GetWeaponUpgradeMoney(Weapon(9, 0), 3), 0);
    EXPECT_EQ(log_.errors(), Lines{"fightingCapacity: no row with id 9"});
}

TEST_F(GameToolValsTest, ChipRerollAndRolePricesGrowWithTheLevel) {
    // These prices fit 100 × (level - 1) with 100 as the least, so the first rise comes at level
    // 3.
    const std::vector<std::pair<int, int>> rerolls = {{0, 100}, {1, 100}, {2, 100}, {3, 200}};
    for (const auto& [level, price] : rerolls) {
        EXPECT_EQ(GameTool_Vals::GetRandomAffixCount(level), price) << level;
    }
    // The third argument picks the entry in the cost list, counted from 0: entry 1 is 10. At level
    // 1 the bare entry is the price, with no rate applied.
    EXPECT_EQ(GameTool_Vals::GetWeaponUpgradeChip(1, 0, 1), 10);
    EXPECT_EQ(GameTool_Vals::GetWeaponUpgradeChip(3, 0, 2), 20 * 2 * 2);
    EXPECT_EQ(GameTool_Vals::GetWeaponUpgradeChip(3, 0, 7), 20 * 2 * 2);  // past the list: last
    EXPECT_EQ(GameTool_Vals::GetWeaponBreakChip(1, 0, 0), 1);
    // Entry 1 of the drop list is 2; with the rate of 3 and the three levels above the first this
    // gives 2 × 3 × 3 = 18.
    EXPECT_EQ(GameTool_Vals::GetWeaponBreakChip(4, 9, 1), 2 * 3 * 3);
    // The rows fit 50 for each level, with 500 more at levels 10 and 15: 7 × 50 = 350 and 15 × 50
    // + 500 = 1250.
    const std::vector<std::pair<int, int>> roleAtk = {{0, 0}, {7, 350}, {10, 1000}, {15, 1250}};
    for (const auto& [level, atk] : roleAtk) {
        EXPECT_EQ(GameTool_Vals::GetRoleAtkAdd(level), atk) << level;
    }
    EXPECT_EQ(GameTool_Vals::GetRoleUpgradeMoney(9), 100);
    EXPECT_EQ(GameTool_Vals::GetRoleUpgradeMoney(15), 200);
}

TEST_F(GameToolValsTest, DecompositionValuesAndTheirGuards) {
    // weapon: 6000 × 0.4 ÷ 60 × 0.5 = 20, plus 9600 × 0.6 = 5760; skill: 6000 × 0.1 ÷ 60 = 10.
    BagSkillSaveStruct skill;
    skill._droplevel = 1;
    EXPECT_EQ(GameTool_Vals::ResolveWeapon(Weapon(1, 6)), 5780);
    // Without enhancement nothing has been spent, so the money part of 20 is left on its own.
    EXPECT_EQ(GameTool_Vals::ResolveWeapon(Weapon(1, 0)), 20);
    EXPECT_EQ(GameTool_Vals::ResolveSkill(skill), 10);
    EXPECT_EQ(log_.errors(), Lines{});

    skill._droplevel = 2;  // no efficiency: the money part is 0, the enhancement share stays
    // One enhancement cost 1200, and 0.6 of that is 720. The missing efficiency removes the money
    // part alone, whereas the skill below has no other part and falls to 0.
    EXPECT_EQ(GameTool_Vals::ResolveWeapon(Weapon(2, 1)), 720);
    EXPECT_EQ(GameTool_Vals::ResolveSkill(skill), 0);
    EXPECT_EQ(log_.errors(),
              (Lines{"GameTool_Vals: ResolveWeapon divides by zero (the efficiency of level 2); "
                     "a money part of 0 is used",
                     "GameTool_Vals: ResolveSkill divides by zero (the efficiency of level 2); 0 "
                     "is used"}));

    // The log is compared as a whole, so the two division lines have to go before the next case.
    log_.clear();
    skill._droplevel = 9;
    // Drop level 9 has no row, which is a different failure from a zero efficiency: each call logs
    // the lookup line and no division line.
    EXPECT_EQ(GameTool_Vals::ResolveWeapon(Weapon(9, 0)), 0);
    EXPECT_EQ(GameTool_Vals::ResolveSkill(skill), 0);
    EXPECT_EQ(log_.errors(),
              (Lines{"fightingCapacity: no row with id 9", "fightingCapacity: no row with id 9"}));
}

TEST_F(GameToolValsTest, LevelSpeedGradesStarsAndTexts) {
    MapDesign map;
    map.evaluates = {20.0f, 40.0f, 60.0f};
    // Each limit belongs to its own step: 20.0 is still step 0 and 20.5 is step 1. A time past the
    // last limit gives -1, not 3.
    const std::vector<std::pair<float, int>> grades = {{5.0f, 0},  {20.0f, 0}, {20.5f, 1},
                                                       {40.0f, 1}, {60.0f, 2}, {61.0f, -1}};
    for (const auto& [time, step] : grades) {
        EXPECT_EQ(GameTool_Vals::GetLevelSpeedStep(time, map), step) << time;
    }
    struct Grade {
        int step, stars;
        float exps;
        const char* text;
        const char* shortText;
    };
    // Step 3, one past the three limits, and step -1, which the grading returns for a slow level,
    // must both give no stars and plain experience. The texts drop a needless decimal: 2 and not
    // 2.0, but 1.6.
    const std::vector<Grade> table = {
        {0, 3, 2.0f, "关卡速度:[超快★★★:2倍经验]", "经验x2"},
        {1, 2, 1.6f, "关卡速度:[较快★★:1.6倍经验]", "经验x1.6"},
        {2, 1, 1.3f, "关卡速度:[一般★:1.3倍经验]", "经验x1.3"},
        {3, 0, 1.0f, "关卡速度:[超慢:1倍经验]", "经验x1"},
        {-1, 0, 1.0f, "关卡速度:[超慢:1倍经验]", "经验x1"},
    };
    for (const Grade& g : table) {
        SCOPED_TRACE(g.step);
        // Neither start value occurs in the table, so an output that is not written is noticed.
        int stars = -1;
        float exps = -1.0f;
        GameTool_Vals::GetLevelSpeedData(g.step, stars, exps);
        EXPECT_EQ(stars, g.stars);
        EXPECT_FLOAT_EQ(exps, g.exps);
        // The star count alone must lead to the same factor as the step. Steps 3 and -1 both have
        // 0 stars, so this stays unambiguous.
        EXPECT_FLOAT_EQ(GameTool_Vals::GetMulSpeedFromStar(g.stars), g.exps);
        EXPECT_EQ(GameTool_Vals::GetLevelSpeedDescribe(g.step), g.text);
        EXPECT_EQ(GameTool_Vals::GetLevelSpeedDescribeShort(g.step), g.shortText);
    }
    // A star count above the greatest gives the neutral factor, not the factor for three stars.
    EXPECT_FLOAT_EQ(GameTool_Vals::GetMulSpeedFromStar(4), 1.0f);
    int stars = 0;
    float exps = 0.0f;
    // Must agree with the table's row for step 0, the fastest grade.
    GameTool_Vals::GetMaxSpeedData(stars, exps);
    EXPECT_EQ(stars, 3);
    EXPECT_FLOAT_EQ(exps, 2.0f);
}

TEST_F(GameToolValsTest, RateTextsChangeTheirUnitAboveTheLimitAndAZeroTimeGivesZero) {
    // The rate is 100 ÷ time, so 8 gives 12.5. The unit changes to minutes somewhere between 8000
    // and 20000 per second. A million per second is still about 16667 per minute, so it moves on
    // to hours.
    const std::vector<std::pair<float, std::string>> rates = {
        {8.0f, "12.5/秒"},
        {3.0f, "33.3/秒"},
        {0.0125f, "8000.0/秒"},  // below the limit: still per second
        {0.005f, "333.3/分"},    // 20000 per second ÷ 60
        {0.0001f, "277.8/小时"}  // a million per second ÷ 3600
    };
    for (const auto& [time, text] : rates) {
        EXPECT_EQ(GameTool_Vals::GetLevelSpd(time), text) << time;
    }
    // Here the money takes the place of the 100: 150 ÷ 60 = 2.5.
    EXPECT_EQ(GameTool_Vals::GetLevelMoneySpd(150, 60.0f), "2.5/秒");
    EXPECT_EQ(log_.errors(), Lines{});
    // A zero time gives a rate of 0 in the normal per-second form, so the caller still gets a
    // complete text. Each of the two functions logs its own line.
    EXPECT_EQ(GameTool_Vals::GetLevelSpd(0.0f), "0.0/秒");
    EXPECT_EQ(GameTool_Vals::GetLevelMoneySpd(150, 0.0f), "0.0/秒");
    EXPECT_EQ(log_.errors(),
              (Lines{"GameTool_Vals: GetLevelSpd divides by zero (a level time of 0); a rate of 0 "
                     "is used",
                     "GameTool_Vals: GetLevelMoneySpd divides by zero (a level time of 0); a rate "
                     "of 0 is used"}));
}

TEST_F(GameToolValsTest, QualityColoursAndTheirErrorTexts) {
    // The text and the colour of a quality are not always the same value: quality 0 is FFFFFF here
    // and CCCCCC as a colour below, so neither can be derived from the other.
    const std::vector<std::pair<int, std::string>> weaponTexts = {
        {0, "FFFFFF"}, {1, "26CC23"}, {2, "00CEFF"}, {3, "D200C8"}, {4, "FF9D09"}, {5, "EA0007"}};
    for (const auto& [quality, hex] : weaponTexts) {
        EXPECT_EQ(GameTool_Vals::GetHexFormQuality(quality), hex) << quality;
    }
    const engine::Color32 zero = GameTool_Vals::GetColorFormQuality(0);  // grey-white CCCCCC
    EXPECT_EQ(zero.r, 0xCC);
    EXPECT_EQ(zero.b, 0xCC);
    const engine::Color32 five = GameTool_Vals::GetColorFormQuality(5);
    EXPECT_EQ(five.r, 0xEA);
    EXPECT_EQ(five.b, 0x07);
    EXPECT_EQ(GameTool_Vals::GetHexFQuality_Skill(0), "FFFFFF");
    // Skills have their own scale from 0 to 3: their 3 has the colour text that weapons have at 4.
    EXPECT_EQ(GameTool_Vals::GetHexFQuality_Skill(3), "FF9D09");
    const engine::Color32 skill = GameTool_Vals::GetColorFQuality_Skill(1);
    EXPECT_EQ(skill.g, 0xCE);
    const engine::Color32 chant = GameTool_Vals::GetChantTypeColor(false);
    EXPECT_EQ(chant.r, 0xF0);
    EXPECT_EQ(chant.g, 0xB4);
    EXPECT_EQ(log_.errors(), Lines{});

    // One step outside the scale on either side. A text falls back to white and a colour to grey,
    // and each call logs one line for its kind, weapon or skill.
    EXPECT_EQ(GameTool_Vals::GetHexFormQuality(6), "FFFFFF");
    EXPECT_EQ(GameTool_Vals::GetColorFormQuality(-1), engine::Color::grey);
    EXPECT_EQ(GameTool_Vals::GetHexFQuality_Skill(4), "FFFFFF");
    EXPECT_EQ(GameTool_Vals::GetColorFQuality_Skill(-1), engine::Color::grey);
    EXPECT_EQ(log_.errors(),
              (Lines{"武器的品质出错", "武器的品质出错", "技能的品质出错", "技能的品质出错"}));
    // Clamps to the weapon scale: below 0 gives 0 and above 5 gives 5.
    EXPECT_EQ(GameTool_Vals::FilterWeaponQuality(-3), 0);
    EXPECT_EQ(GameTool_Vals::FilterWeaponQuality(9), 5);
}

TEST_F(GameToolValsTest, LevelPositionsAndCellRows) {
    // Makes 2-3 the farthest level of the run; the checks below compare with this position.
    Common().mLevelSave.mRunMaxLevelInfo.NextLevelReset(2, 3);
    EXPECT_TRUE(GameTool_Vals::isFarthestlevel(2, 3));
    EXPECT_TRUE(GameTool_Vals::isCurrentMainlevel(2, 3));
    EXPECT_FALSE(GameTool_Vals::isFarthestlevel(2, 2));
    // The first number is compared before the second: 3-1 lies beyond 2-3 although 1 is less than
    // 3, and 1-9 does not although 9 is greater. The farthest level itself is not beyond.
    const std::vector<std::pair<Vector2I, bool>> beyond = {
        {{3, 1}, true}, {{2, 4}, true}, {{2, 3}, false}, {{1, 9}, false}};
    for (const auto& [pos, surpass] : beyond) {
        EXPECT_EQ(GameTool_Vals::isSurpassMaxMainlevel(pos.x, pos.y), surpass) << pos.x << pos.y;
    }
    // The kind follows y: row 1 holds weapons, rows 2 and 3 skills, and the rows on either side of
    // them nothing.
    const std::vector<std::pair<Vector2I, eChargyGridType>> rows = {
        {{0, 0}, eChargyGridType::None},
        {{4, 1}, eChargyGridType::Weapon},
        {{5, 2}, eChargyGridType::Skill},
        {{0, 3}, eChargyGridType::Skill},
        {{0, 4}, eChargyGridType::None}};
    for (const auto& [pos, kind] : rows) {
        EXPECT_EQ(GameTool_Vals::GetGridTypeFromPos(pos), kind) << pos.y;
    }
}

// Stands for the charge page and the top tab bar: notes each new-mark event.
class NewMarkListener : public IEventListener {
public:
    std::vector<std::string> mJournal;
    // Writes three words for each event: the weapon mark, the skill mark and what any() says, with
    // "-" for a mark that is not set. One string per event lets the test count the events too.
    void OnMarks(Event_UI_NewMarkEvent& e) {
        mJournal.push_back(std::string(e.mWeaponNew ? "weapon" : "-") + " " +
                           (e.mSkillNew ? "skill" : "-") + " " + (e.any() ? "any" : "none"));
    }
    // Names the handler for the event its parameter type gives; without this entry the listener
    // would receive no marks.
    void ListEventMethods(EventMethodList& methods) override {
        methods.Add<&NewMarkListener::OnMarks>();
    }
};

// The bag changes between the calls and the event must follow it: nothing new, a new skill, both
// kinds, then the weapon alone.
TEST_F(GameToolValsTest, NewMarksReachThePagesAboveOncePerCall) {
    SIEventBusInterface stageBus{std::make_shared<EventBus>(), nullptr};
    // The bus is registered first, then the listener, and only then is the first event raised.
    Interface::RegisterInterface(&stageBus);
    NewMarkListener listener;
    EventInterface::RegistEventListener(&listener);
    GameTool_Vals::UpdateAllNewMark();
    Bag().mListBagSkill.resize(2);
    // The new skill is the second of two, so the search must go past an entry that is not new.
    Bag().mListBagSkill[1]._isNew = true;
    GameTool_Vals::UpdateAllNewMark();
    Bag().mListBagWeapon.resize(1);
    Bag().mListBagWeapon[0]._isNew = true;
    GameTool_Vals::UpdateAllNewMark();
    Bag().mListBagSkill[1]._isNew = false;
    GameTool_Vals::UpdateAllNewMark();
    // Four calls give four entries. The first shows that an event is sent even with nothing new,
    // which lets the pages clear an old mark.
    EXPECT_EQ(listener.mJournal,
              (Lines{"- - none", "- skill any", "weapon skill any", "weapon - any"}));
    // The listener is a local variable, so its address has to be taken back before it goes out of
    // scope. The bus was declared earlier and is still alive here.
    EventInterface::UnRegistEventListener(&listener);
}

}  // namespace
