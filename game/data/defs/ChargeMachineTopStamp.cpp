/*
 * Rates a machine by weighing its skill addition against a fixed weapon score: an mSkillAddition
 * of 2 totals 1 + 2 × 0.6 = 2.2.
 */
#include "game/data/defs/ChargeMachineTopStamp.h"

#include "engine/reflect/Reflect.h"

CF_REFLECT(ChargeMachineTopStamp);

float ChargeMachineTopStamp::GetTotalAdditon() const {
    return WeaponAddScore + mSkillAddition * SkillAddScore;
}

// With mSkillAddition 2 and skillRate 0 the result is 1 / 2.2, about 0.45; a higher skillRate
// lowers it.
float ChargeMachineTopStamp::GetWeaponSingleRate(float skillRate) const {
    return WeaponAddScore / (WeaponAddScore + (skillRate + 1.0f) * mSkillAddition * SkillAddScore);
}
