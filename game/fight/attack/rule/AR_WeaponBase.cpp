/*
 * Starts a timed routine that strikes mTarget once, then chains, and reaches finalEnd on both of
 * its paths.
 */
#include "game/fight/attack/rule/AR_WeaponBase.h"

#include "game/fight/attack/rule/HitTimes.h"
#include "game/fight/attack/run/AssailantAtkRun.h"
#include "game/fight/board/enemy/EnemyUnit.h"

void AR_WeaponBase::Initialize(const std::shared_ptr<AssailantAtkRun>& run) {
    AtkerRuleBase::Initialize(run);
    StartHitRoutine(HitRoutine(run));
}

engine::Routine AR_WeaponBase::HitRoutine(std::shared_ptr<AssailantAtkRun> run) {
    if (!IsAlive(mTarget)) {
        finalEnd();
        co_return;
    }
    GenHitEft(*mTarget.lock());
    co_await engine::WaitForSeconds{HitTimes::kStrike};
    // Read before the damage and kept over the last wait, so a target killed by this strike still
    // chains.
    const bool struck = IsAlive(mTarget);
    if (struck) Strike(mTarget, *run);
    co_await engine::WaitForSeconds{mAtkOverinterval};
    if (struck) Chain(run);
    finalEnd();
}
