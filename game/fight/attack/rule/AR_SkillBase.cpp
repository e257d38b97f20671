/*
 * Runs the skill hit as one timed routine, started by Initialize and shaped by the subclass's
 * HitSteps and Chains. The strike's result is carried over the last wait to decide the chain.
 */
#include "game/fight/attack/rule/AR_SkillBase.h"

#include "game/fight/attack/pipe/Assailantvessel.h"
#include "game/fight/attack/run/AssailantAtkRun.h"
#include "game/fight/attack/run/AssailantDamageResult.h"
#include "game/fight/board/enemy/EnemyUnit.h"

void ARS_HitRule::Initialize(const std::shared_ptr<AssailantAtkRun>& run) {
    AtkerRuleBase::Initialize(run);
    StartHitRoutine(HitRoutine(run));
}

bool ARS_HitRule::Chains(const AssailantDamageResult& result) const {
    return result.isHit;
}

bool ARS_HitRule::MayHit(const Steps& steps) const {
    if (!IsAlive(mTarget)) return false;
    if (!steps.firstCountedOnly) return true;
    const std::shared_ptr<Assailantvessel> vessel = RunVessel();
    return vessel && vessel->mCumHitCount < 1;
}

engine::Routine ARS_HitRule::HitRoutine(std::shared_ptr<AssailantAtkRun> run) {
    const Steps steps = HitSteps();
    if (MayHit(steps)) GenHitEft(*mTarget.lock());
    co_await engine::WaitForSeconds{steps.firstWait};
    std::shared_ptr<AssailantDamageResult> result;
    // Tested again because during the wait the target may have died or another hit on the vessel
    // may have raised the count.
    if (MayHit(steps)) {
        result = Strike(mTarget, *run);
        const std::shared_ptr<Assailantvessel> vessel = run->vessel();
        // A miss counts too, since isHit is not looked at here.
        if (result && steps.counts && vessel) ++vessel->mCumHitCount;
    }
    co_await engine::WaitForSeconds{mAtkOverinterval};
    if (result && Chains(*result)) Chain(run);
    finalEnd();
}
