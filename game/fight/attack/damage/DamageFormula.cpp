/*
 * Computes the numbers of a hit as pure functions that the damage step chains: attack, base
 * damage, multiplier, defence, then critical. Each stage truncates to int before the next, so
 * reordering or merging stages changes results. Chances and intermediate damage come back
 * unclamped, and the caller of a full attack applies the floor of 0.
 */
#include "game/fight/attack/damage/DamageFormula.h"

#include "engine/math/Mathf.h"

using engine::Mathf;

namespace {

// The part of a hit that armour or avoidance v stops, before any reduction: v ÷ (v + 50).
float Share(int value) {
    // 0 stops nothing, 50 stops half and 150 three quarters, so each further point is worth less.
    const float v = static_cast<float>(value);
    return v / (v + 50.0f);
}

}  // namespace

// Returns a pointer to member so that one lookup serves both the tray's and the cell's statistics.
floatCrowd AssailantDycProperty::*DamageFormula::ElementStatistic(eGameHarmType element) {
    switch (element) {
        case eGameHarmType::physics:
            return &AssailantDycProperty::mPhysicsDmgAdd;
        case eGameHarmType::Fire:
            return &AssailantDycProperty::mFireDmgAdd;
        case eGameHarmType::Ice:
            return &AssailantDycProperty::mIceDmgAdd;
        case eGameHarmType::Light:
            return &AssailantDycProperty::mLightDmgAdd;
    }
    return nullptr;
}

float DamageFormula::HitChance(const AssailantDycProperty& tray, const AssailantDycProperty& cell,
                               const AssailantDycProperty& vessel, int avoidance) {
    return tray.mHitRateAdd.value() + cell.mHitRateAdd.value() + vessel.mHitRateAdd.value() +
           AvoidanceHitChance(avoidance);
}

// The vessel's own statistics take no part here, unlike in HitChance.
float DamageFormula::CritChance(const AssailantDycProperty& tray,
                                const AssailantDycProperty& cell) {
    return tray.mCritRateAdd.value() + 0.05f + cell.mCritRateAdd.value();
}

float DamageFormula::ElementRate(const AssailantDycProperty& tray, const AssailantDycProperty& cell,
                                 eGameHarmType element) {
    const auto statistic = ElementStatistic(element);
    if (!statistic) return 0.0f;
    return (tray.*statistic).value() + (cell.*statistic).value();
}

int DamageFormula::Attack(float sigRateAtk, int weaponAtk) {
    return Mathf::TruncToInt(sigRateAtk * static_cast<float>(weaponAtk));
}

// The floor at 0 means a negative rate cannot push the result below the attack. Rate 0.25 on
// attack 50 gives 62.5, cut to 62.
int DamageFormula::BaseDamage(float elementRate, int attack) {
    return Mathf::TruncToInt((Mathf::Max(0.0f, elementRate) + 1.0f) * static_cast<float>(attack));
}

int DamageFormula::MultipliedDamage(const AssailantDycProperty& tray,
                                    const AssailantDycProperty& cell, int baseDamage,
                                    float addedDamage) {
    const float rate = tray.mFinalDmgAdd.value() + cell.mFinalDmgAdd.value() + 1.0f;
    // The added damage loses its fraction before the multiplier: base 100 with 10.9 added and a
    // bonus of 0.5 gives 110 × 1.5 = 165.
    const int flat = baseDamage + Mathf::TruncToInt(addedDamage);
    return Mathf::TruncToInt(rate * static_cast<float>(flat));
}

int DamageFormula::PhysicsDefence(const AssailantDycProperty& tray,
                                  const AssailantDycProperty& cell, int armor, int damage) {
    // Armour reduction weakens the share, not the armour value. Armour 50 with a reduction of 0.5
    // stops 0.5 × 0.5 = 0.25, so 100 damage becomes 75.
    const float kept = Mathf::Max(1.0f - (tray.mDecArmor.value() + cell.mDecArmor.value()), 0.0f);
    const float reduction = Mathf::Clamp01(Share(armor) * kept);
    return Mathf::TruncToInt((1.0f - reduction) * static_cast<float>(damage));
}

int DamageFormula::ElementDefence(int resistance, int damage, bool& isWeak) {
    const float rate = static_cast<float>(resistance) * 0.01f;
    isWeak = rate < 0.0f;
    // The stopped part is truncated, not the result. Resistance −50 turns 100 into 150, and
    // resistance 150 turns it into −50, which the caller must floor.
    return damage - Mathf::TruncToInt(rate * static_cast<float>(damage));
}

int DamageFormula::CriticalDamage(const AssailantDycProperty& tray,
                                  const AssailantDycProperty& cell, float hookCritDmg, int damage) {
    // A critical without bonuses multiplies by 1.5: 101 becomes 151.
    const float rate = tray.mCritDmgAdd.value() + 1.5f + cell.mCritDmgAdd.value() + hookCritDmg;
    return Mathf::TruncToInt(static_cast<float>(damage) * rate);
}

int DamageFormula::BlastDamage(int armor, float attack) {
    return Mathf::TruncToInt((1.0f - Mathf::Clamp01(Share(armor))) * attack);
}

float DamageFormula::AvoidanceHitChance(int avoidance) {
    return 1.0f - Share(avoidance);
}
