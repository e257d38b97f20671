// The steps of a hit's arithmetic against hand-computed single-precision values: the hit and
// critical chances, base and multiplied damage, armour, resistances (20 gives 81, not 80) and
// critical damage, each with the statistics of the tray and the cell where they count.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/fight/attack/damage/DamageFormula.h"

namespace {

// The three sources of statistics that a formula may read, all empty at first. The layers are
// declared last and so are released before the properties they were added to.
struct Stats {
    AssailantDycProperty tray;
    AssailantDycProperty cell;
    AssailantDycProperty vessel;
    std::vector<std::shared_ptr<floatlv>> layers;

    // Keeps the returned handle for as long as the test's Stats lives, so a test can add a bonus
    // without holding on to it.
    void Add(floatCrowd& crowd, float value) { layers.push_back(crowd.AddAdditionValue(value)); }
};

TEST(DamageFormulaTest, ChancesSumTrayCellAndVesselWithAvoidance) {
    Stats s;
    EXPECT_FLOAT_EQ(DamageFormula::HitChance(s.tray, s.cell, s.vessel, 50), 0.5f);
    EXPECT_EQ(DamageFormula::HitChance(s.tray, s.cell, s.vessel, 0), 1.0f);
    s.Add(s.tray.mHitRateAdd, 0.1f);
    s.Add(s.cell.mHitRateAdd, 0.2f);
    s.Add(s.vessel.mHitRateAdd, 0.05f);
    // The comparison is exact, so the sum is written in one fixed order; single-precision addition
    // in another order can differ in the last bit. It comes to about 0.85, with avoidance 50
    // contributing 0.5.
    EXPECT_EQ(DamageFormula::HitChance(s.tray, s.cell, s.vessel, 50),
              0.1f + 0.2f + 0.05f + (1.0f - 50.0f / 100.0f));
    // With no statistics at all a base chance of 0.05 remains.
    EXPECT_EQ(DamageFormula::CritChance(s.tray, s.cell), 0.05f);
    s.Add(s.tray.mCritRateAdd, 0.25f);
    s.Add(s.cell.mCritRateAdd, 0.5f);
    s.Add(s.vessel.mCritRateAdd, 9.0f);  // the vessel's own critical rate is not read
    EXPECT_EQ(DamageFormula::CritChance(s.tray, s.cell), 0.25f + 0.05f + 0.5f);
}

// The tray and cell rates of one element are summed, 0.5 + 0.25 = 0.75, and the tray's 2.0 for ice
// does not leak into fire. An element value with no rate of its own, like the 7 below, yields 0.
TEST(DamageFormulaTest, ElementRateReadsTheHitsElementOnly) {
    Stats s;
    s.Add(s.tray.mFireDmgAdd, 0.5f);
    s.Add(s.cell.mFireDmgAdd, 0.25f);
    s.Add(s.tray.mIceDmgAdd, 2.0f);
    EXPECT_EQ(DamageFormula::ElementRate(s.tray, s.cell, eGameHarmType::Fire), 0.75f);
    EXPECT_EQ(DamageFormula::ElementRate(s.tray, s.cell, eGameHarmType::Ice), 2.0f);
    EXPECT_EQ(DamageFormula::ElementRate(s.tray, s.cell, eGameHarmType::physics), 0.0f);
    EXPECT_EQ(DamageFormula::ElementRate(s.tray, s.cell, static_cast<eGameHarmType>(7)), 0.0f);
}

struct DamageCase {
    const char* name;
    float sigRate;
    int weaponAtk;
    float elementRate;
    float added;  // the listeners' flat damage
    // The damage before flat damage is added, which is why the last row keeps 100 here and reaches
    // 120 only in the next field.
    int expectedBase;
    int expectedMultiplied;
};

TEST(DamageFormulaTest, AttackBaseAndMultipliedDamageTruncate) {
    const DamageCase cases[] = {
        {"plain", 1.0f, 100, 0.0f, 0.0f, 100, 100},
        {"rate 0.5 of 99 truncates", 0.5f, 99, 0.0f, 0.0f, 49, 49},
        {"element rate adds", 1.0f, 100, 0.5f, 0.0f, 150, 150},
        {"a negative rate never goes below 1x", 1.0f, 100, -3.0f, 0.0f, 100, 100},
        {"flat damage 20.5 counts as 20", 1.0f, 100, 0.0f, 20.5f, 100, 120},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Left empty, so the second step changes the base by nothing but the flat damage. The
        // element rate acts in the first: 0.5 gives 100 × 1.5 = 150, and -3 would give a factor of
        // -2 but is held at 1.
        Stats s;
        const int attack = DamageFormula::Attack(c.sigRate, c.weaponAtk);
        const int base = DamageFormula::BaseDamage(c.elementRate, attack);
        EXPECT_EQ(base, c.expectedBase);
        EXPECT_EQ(DamageFormula::MultipliedDamage(s.tray, s.cell, base, c.added),
                  c.expectedMultiplied);
    }
    // The final damage bonuses of tray and cell are summed before multiplying: 100 × (1 + 0.5 +
    // 0.25) = 175. Multiplying them in turn would give 187.
    Stats s;
    s.Add(s.tray.mFinalDmgAdd, 0.5f);
    s.Add(s.cell.mFinalDmgAdd, 0.25f);
    EXPECT_EQ(DamageFormula::MultipliedDamage(s.tray, s.cell, 100, 0.0f), 175);
}

TEST(DamageFormulaTest, DefenceBySingleFloatSteps) {
    Stats s;
    EXPECT_EQ(DamageFormula::PhysicsDefence(s.tray, s.cell, 50, 100), 50);
    EXPECT_EQ(DamageFormula::PhysicsDefence(s.tray, s.cell, 0, 100), 100);
    // The reduction takes a share of the armour, not of the damage: half of 50 leaves 25, so 75 of
    // 100 gets through.
    s.Add(s.tray.mDecArmor, 0.5f);
    EXPECT_EQ(DamageFormula::PhysicsDefence(s.tray, s.cell, 50, 100), 75);
    s.Add(s.cell.mDecArmor, 0.75f);  // 1.25 in all: the armour is gone
    // A reduction above 1 stops at no armour. Carried on, 50 × (1 - 1.25) would be -12.5 and would
    // raise the damage above 100.
    EXPECT_EQ(DamageFormula::PhysicsDefence(s.tray, s.cell, 50, 100), 100);

    // Starts as true so that the first call has to write false; the flag is set on every call, not
    // only for a weak element.
    bool weak = true;
    // 20 × 0.01 × 100 is 19.999998 in single precision, which truncates to 19.
    EXPECT_EQ(DamageFormula::ElementDefence(20, 100, weak), 81);
    EXPECT_FALSE(weak);
    // The same truncation works on the negative side: -19.999998 becomes -19, and 100 + 19 = 119.
    EXPECT_EQ(DamageFormula::ElementDefence(-20, 100, weak), 119);
    EXPECT_TRUE(weak);
    EXPECT_EQ(DamageFormula::ElementDefence(0, 100, weak), 100);
    EXPECT_FALSE(weak);
}

TEST(DamageFormulaTest, CriticalDamageAndTheEnemySideForms) {
    Stats s;
    // Without bonuses a critical hit is worth 1.5 times the damage, 50 giving 75. Below, tray,
    // cell and the passed rate add up to 1.5 + 0.5 + 0.25 + 0.25 = 2.5, and 40 × 2.5 = 100.
    EXPECT_EQ(DamageFormula::CriticalDamage(s.tray, s.cell, 0.0f, 50), 75);
    s.Add(s.tray.mCritDmgAdd, 0.5f);
    s.Add(s.cell.mCritDmgAdd, 0.25f);
    EXPECT_EQ(DamageFormula::CriticalDamage(s.tray, s.cell, 0.25f, 40), 100);

    // These forms take no statistics, only the enemy's own armour or avoidance. Armour 50 halves
    // 30 to 15, and 30.9 against no armour is cut to 30.
    EXPECT_EQ(DamageFormula::BlastDamage(50, 30.0f), 15);
    EXPECT_EQ(DamageFormula::BlastDamage(0, 30.9f), 30);
    EXPECT_FLOAT_EQ(DamageFormula::AvoidanceHitChance(50), 0.5f);
}

}  // namespace
