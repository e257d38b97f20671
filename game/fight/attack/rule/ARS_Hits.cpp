/*
 * Supplies the wait and the counting flags with which the routine in ARS_HitRule plays these skill
 * hits.
 */
#include "game/fight/attack/rule/ARS_Hits.h"

#include "game/fight/attack/rule/HitTimes.h"
#include "game/fight/attack/run/AssailantDamageResult.h"

ARS_HitRule::Steps ARS_Template_NormalHit::HitSteps() const {
    return {HitTimes::kProjectileStrike, false, false};
}

bool ARS_Template_NormalHit::Chains(const AssailantDamageResult& result) const {
    return result.isHit && !misIgnoreAppend;
}

ARS_HitRule::Steps ARS_Defult::HitSteps() const {
    return {HitTimes::kStrike, true, false};
}

ARS_HitRule::Steps ARS_Spread_randHit8Around::HitSteps() const {
    return {HitTimes::kStrike, true, false};
}

ARS_HitRule::Steps ARS_Single_solid2Hits::HitSteps() const {
    return {HitTimes::kStrike, false, false};
}

ARS_HitRule::Steps ARS_Quire_Onetime::HitSteps() const {
    // Once a counted hit raises mCumHitCount from 0 to 1, the below-1 test turns away later hits
    // on that vessel.
    return {HitTimes::kStrike, true, true};
}
