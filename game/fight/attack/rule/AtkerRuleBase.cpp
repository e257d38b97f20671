/*
 * Supplies the steps that hit and assist rules share: binding a rule to its run, spawning effect
 * objects, starting the hit routine, striking and chaining. The attacker's side is reached through
 * the weak link to the run and from there to its vessel, the board and the routine runner through
 * the fight system's instance. These can be gone when a delayed step runs, so the links are looked
 * up again on each call and a missing one ends the step quietly or with null.
 */
#include "game/fight/attack/rule/AtkerRuleBase.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/ex/Ex.h"
#include "framework/utils/effect/EffectPlayTraySingle.h"
#include "framework/utils/ex/Ex_Transform.h"
#include "game/fight/attack/pipe/Assailantvessel.h"
#include "game/fight/attack/run/AssailantAtkRun.h"
#include "game/fight/board/GameTool_Battle.h"
#include "game/fight/board/enemy/EnemyUnit.h"
#include "game/fight/board/enemy/LREnemy.h"
#include "game/fight/board/uiFightEnemyZone.h"
#include "game/fight/loop/MHHookFightSystem.h"
#include "game/fight/loop/hookFightSysProcess.h"
#include "game/fight/machine/ChaGridBase.h"

namespace {

uiFightEnemyZone* Board() {
    MHHookFightSystem* fight = MHHookFightSystem::instance();
    return fight ? fight->mEnemyZone.get() : nullptr;
}

// A copy of `original` under the board's effect root, its local placement reset; null without
// a template or a board.
engine::GameObject* CopyUnderEffectRoot(const engine::GameObject* original) {
    uiFightEnemyZone* board = Board();
    if (!original || !board || !board->EftRoot) return nullptr;
    engine::GameObject* copy = engine::Object::Instantiate(original);
    Ex_Transform::toParentClear(copy->transform(), board->EftRoot->transform());
    return copy;
}

}  // namespace

// The link is weak because the run owns the rule; a shared one would form a cycle and neither
// would be freed.
void AtkerRuleBase::Initialize(const std::shared_ptr<AssailantAtkRun>& run) {
    mAtkRun = run;
    _isOver = eAtkerRuleState::ready;
}

void AtkerRuleBase::Initialize(const std::shared_ptr<AssailantAssistRun>& run) {
    mAssistRun = run;
    _isOver = eAtkerRuleState::ready;
}

// Looks only at mAtkRun, so a rule bound to an assist run gets null here, and GenHitEft then shows
// nothing.
std::shared_ptr<Assailantvessel> AtkerRuleBase::RunVessel() const {
    const std::shared_ptr<AssailantAtkRun> run = mAtkRun.lock();
    return run ? run->vessel() : nullptr;
}

void AtkerRuleBase::GenHitEft(const EnemyUnit& _enemyUnit) const {
    const std::shared_ptr<Assailantvessel> vessel = RunVessel();
    if (!vessel || !vessel->mChaGrid) return;
    engine::GameObject* copy = CopyUnderEffectRoot(vessel->mChaGrid->GetHitObj());
    if (!copy) return;
    if (auto* effect = copy->GetComponent<EffectPlayTraySingle>()) effect->PlayAndDestory();
    // Must follow the parenting, which resets the placement; without mResRoot the copy stays where
    // that reset put it.
    if (_enemyUnit.mResRoot) copy->transform()->SetPosition(_enemyUnit.mResRoot->GetHitPos());
}

engine::GameObject* AtkerRuleBase::GenEmitterObj() const {
    const std::shared_ptr<Assailantvessel> vessel = RunVessel();
    if (!vessel || !vessel->mChaGrid) return nullptr;
    return CopyUnderEffectRoot(vessel->mChaGrid->GetEmitterObj());
}

void AtkerRuleBase::StartHitRoutine(engine::Routine routine) {
    MHHookFightSystem* fight = MHHookFightSystem::instance();
    if (fight && fight->mProcessMgr) {
        fight->mProcessMgr->StartFightCoroutine(std::move(routine));
        return;
    }
    Ex::logError("AtkerRuleBase: no fight loop to run a hit; the hit is dropped");
    finalEnd();
}

bool AtkerRuleBase::IsAlive(const std::weak_ptr<EnemyUnit>& target) {
    const std::shared_ptr<EnemyUnit> enemy = target.lock();
    return enemy && enemy->isAlive();
}

// The target may have died or gone during the wait before the hit, so the check belongs here and
// not at packing. The locked pointer keeps the enemy in existence until the damage step returns.
std::shared_ptr<AssailantDamageResult> AtkerRuleBase::Strike(const std::weak_ptr<EnemyUnit>& target,
                                                             AssailantAtkRun& run) {
    const std::shared_ptr<EnemyUnit> enemy = target.lock();
    if (!enemy || !enemy->isAlive()) return nullptr;
    return GameTool_Battle::ExcuteAtkHandler(enemy, run);
}

// The run itself must not be null; only its vessel is checked.
void AtkerRuleBase::Chain(const std::shared_ptr<AssailantAtkRun>& run) {
    if (const std::shared_ptr<Assailantvessel> vessel = run->vessel()) {
        vessel->TriggerNextAtkerNode(run);
    }
}
