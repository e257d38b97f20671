#pragma once
// The arithmetic of one hit of an attack pipe, step by step, on the numbers the damage step
// (GameTool_Battle::ExcuteAtkHandler) gathers. No state, no draws, no events: the step rolls,
// raises its events and calls its hooks between these functions.
//
//   const float p = DamageFormula::HitChance(tray, cell, vessel, enemyAvoidance) + hitHook;
//
// T is the firing charge tray's statistics, G the cell's run cache's, V the vessel's own
// (AssailantDycProperty). Every operation is single precision and evaluates its terms in the
// order written beside it: float addition is not associative, and "fire resistance 20 on
// d = 100 gives 81" holds only so. Every float-to-int step truncates toward zero through
// Mathf::TruncToInt (a value out of int's range writes Mathf's line and saturates).

#include "game/data/affix/AssailantDycProperty.h"
#include "game/data/defs/eGameHarmType.h"

struct DamageFormula {
    // The element's rate statistic (mPhysicsDmgAdd, mFireDmgAdd, mIceDmgAdd, mLightDmgAdd);
    // null for an element outside the four.
    static floatCrowd AssailantDycProperty::*ElementStatistic(eGameHarmType element);
    // T.hit + G.hit + V.hit + (1 − av ÷ (av + 50)); av the target's avoidance (usually 0..100).
    static float HitChance(const AssailantDycProperty& tray, const AssailantDycProperty& cell,
                           const AssailantDycProperty& vessel, int avoidance);
    // T.crit + 0.05 + G.crit.
    static float CritChance(const AssailantDycProperty& tray, const AssailantDycProperty& cell);
    // T.rate + G.rate of the element's statistic; 0 for an element outside the four.
    static float ElementRate(const AssailantDycProperty& tray, const AssailantDycProperty& cell,
                             eGameHarmType element);
    // int(sigRateAtk × weaponAtk): the vessel's single-attack rate times the weapon's attack.
    static int Attack(float sigRateAtk, int weaponAtk);
    // int((max(0, r) + 1) × a).
    static int BaseDamage(float elementRate, int attack);
    // int((T.final + G.final + 1) × (b + int(X))), X the flat damage the listeners added.
    static int MultipliedDamage(const AssailantDycProperty& tray, const AssailantDycProperty& cell,
                                int baseDamage, float addedDamage);
    // physics: int((1 − clamp01(arm ÷ (arm + 50) × max(1 − (T.dec + G.dec), 0))) × d).
    static int PhysicsDefence(const AssailantDycProperty& tray, const AssailantDycProperty& cell,
                              int armor, int damage);
    // Fire, Ice, Light: d − int(res × 0.01 × d); weak when res × 0.01 < 0.
    static int ElementDefence(int resistance, int damage, bool& isWeak);
    // int(damage × (T.critDmg + 1.5 + G.critDmg + hook)).
    static int CriticalDamage(const AssailantDycProperty& tray, const AssailantDycProperty& cell,
                              float hookCritDmg, int damage);
    // An enemy blast: int((1 − clamp01(arm ÷ (arm + 50))) × atk).
    static int BlastDamage(int armor, float attack);
    // The base hit chance of an enemy blast: 1 − av ÷ (av + 50).
    static float AvoidanceHitChance(int avoidance);
};
