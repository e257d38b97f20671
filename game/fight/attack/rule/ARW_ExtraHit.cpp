/*
 * Plays weapon hits that can pack one further round after their damage step. HitRoutine strikes,
 * asks the subclass's ExtraHitHolds, and lets CreateExtraHit choose the target; PackRoundOn then
 * builds the new rule and hands it to the vessel. The isFirstAtk flag passes through all of this
 * and keeps an extra round from adding another.
 */
#include "game/fight/attack/rule/ARW_ExtraHit.h"

#include <vector>

#include "framework/utils/tool/ToolCore.h"
#include "game/data/formula/GameTool_Vals.h"
#include "game/fight/attack/rule/ARW_Defult.h"
#include "game/fight/attack/rule/HitTimes.h"
#include "game/fight/attack/run/AssailantAtkRun.h"
#include "game/fight/board/enemy/EnemyUnit.h"
#include "game/fight/board/uiFightEnemyZone.h"
#include "game/fight/loop/MHHookFightSystem.h"

namespace {

// The target's hit-point rate when it is alive; -1 (below every threshold) otherwise.
float LiveHpRate(const std::weak_ptr<EnemyUnit>& target) {
    const std::shared_ptr<EnemyUnit> enemy = target.lock();
    return enemy && enemy->isAlive() ? enemy->HpRate() : -1.0f;
}

// A not-first round on `target`, packed on `vessel` with `fromAtk` as origin.
void PackRoundOn(const std::shared_ptr<Assailantvessel>& vessel,
                 const std::shared_ptr<EnemyUnit>& target,
                 const std::shared_ptr<AssailantAtkRun>& fromAtk) {
    if (!vessel || !target) return;
    auto rule = std::make_shared<ARW_globalOneMoreRound>();
    // The fields are filled before packing because the new rule's routine reads mTarget in its
    // first step.
    rule->mTarget = target;
    rule->_fromAtk = fromAtk;
    rule->isFirstAtk = false;
    GameTool_Vals::PackAssailantAtkRun(vessel, rule, target, fromAtk);
}

}  // namespace

engine::Routine ARW_ExtraHitRule::HitRoutine(std::shared_ptr<AssailantAtkRun> run) {
    if (IsAlive(mTarget)) GenHitEft(*mTarget.lock());
    co_await engine::WaitForSeconds{HitTimes::kStrike};
    const bool struck = IsAlive(mTarget);
    if (struck) Strike(mTarget, *run);
    // Tested after the damage step, so the rate is what this hit left: a target brought from 65 %
    // to 55 % no longer passes the 0.6 threshold.
    if (ExtraHitHolds()) {
        co_await engine::WaitForSeconds{HitTimes::kStrike};
        // The condition is not tested again after the wait; if the target has died meanwhile, the
        // packed round finds that out in its own routine and deals no damage.
        CreateExtraHit(run);
        co_await engine::WaitForSeconds{HitTimes::kAfterExtraHit};
    } else {
        co_await engine::WaitForSeconds{mAtkOverinterval};
    }
    if (struck) Chain(run);
    finalEnd();
}

void ARW_ExtraHitRule::PackRound(const std::shared_ptr<AssailantAtkRun>& run,
                                 const std::shared_ptr<EnemyUnit>& target) const {
    PackRoundOn(run->vessel(), target, _fromAtk.lock());
}

bool ARW_globalMoreHightRateHp::ExtraHitHolds() const {
    return isFirstAtk && LiveHpRate(mTarget) > 0.6f;
}

void ARW_globalMoreHightRateHp::CreateExtraHit(const std::shared_ptr<AssailantAtkRun>& run) {
    PackRound(run, mTarget.lock());
}

bool ARW_globalMorelowRateHp::ExtraHitHolds() const {
    const float rate = LiveHpRate(mTarget);
    // The lower bound turns away the -1 of a dead or vanished target, which would otherwise count
    // as below 0.3.
    return isFirstAtk && rate >= 0.0f && rate < 0.3f;
}

void ARW_globalMorelowRateHp::CreateExtraHit(const std::shared_ptr<AssailantAtkRun>& run) {
    PackRound(run, mTarget.lock());
}

void ARW_globalOneMoreRound::CreateExtraHit(const std::shared_ptr<AssailantAtkRun>& run) {
    MHHookFightSystem* fight = MHHookFightSystem::instance();
    uiFightEnemyZone* board = fight ? fight->mEnemyZone.get() : nullptr;
    const std::shared_ptr<EnemyUnit> target = mTarget.lock();
    // The target must still exist, since its mPos is the centre of the search, but it need not be
    // alive: a hit that killed it can still pass a round to a neighbour.
    if (!board || !target || board->IsEmyAllDead()) return;
    for (const std::shared_ptr<EnemyUnit>& around :
         ToolCore::RandomArrayList(board->GetEnemyRoundFor8(target->mPos))) {
        if (around && around->isAlive()) {
            PackRound(run, around);
            return;
        }
    }
}

void ARW_globalOneMoreTarget::HandeCreateOther() {
    const std::shared_ptr<EnemyUnit> target = mTarget.lock();
    const std::shared_ptr<AssailantAtkRun> run = mAtkRun.lock();
    if (!run || !target || !target->isAlive()) return;
    PackRoundOn(run->vessel(), target, _fromAtk.lock());
}
