/*
 * Turns a trigger or an append launch into a hit count and starts the member's Strikes routine
 * with it. Both entry points leave early on a cleared board, ask the append group for its undone
 * appends and hand the routine to the fight's process manager. The static helpers find the board
 * through the fight singleton and the skill through the vessel's run cache, answering null when a
 * link is absent.
 */
#include "game/fight/abilities/skill/LRAS_Counted.h"

#include <utility>

#include "engine/reflect/Reflect.h"
#include "game/data/defs/LR_SkillCell.h"
#include "game/data/formula/GameTool_Vals.h"
#include "game/fight/attack/pipe/Assailantvessel.h"
#include "game/fight/attack/projectile/EmitterRuleBase.h"
#include "game/fight/attack/run/AssailantAppendGroup.h"
#include "game/fight/attack/run/AssailantAtkRun.h"
#include "game/fight/board/uiFightEnemyZone.h"
#include "game/fight/loop/MHHookFightSystem.h"
#include "game/fight/loop/hookFightSysProcess.h"
#include "game/fight/machine/ChaGridRunCache.h"

CF_REFLECT(LRAS_Counted);

uiFightEnemyZone* LRAS_Counted::Board() {
    MHHookFightSystem* fight = MHHookFightSystem::instance();
    return fight ? fight->mEnemyZone.get() : nullptr;
}

bool LRAS_Counted::BoardCleared() {
    const uiFightEnemyZone* zone = Board();
    return !zone || zone->IsEmyAllDead();
}

const LR_SkillCell* LRAS_Counted::SkillOf(const Assailantvessel& _vessel) {
    const ChaGridRunCache* cache = _vessel.runData();
    return cache ? cache->mLRSkillCell.get() : nullptr;
}

void LRAS_Counted::Throw(const std::shared_ptr<Assailantvessel>& _vessel,
                         std::shared_ptr<EmitterRuleBase> rule,
                         const std::shared_ptr<EnemyUnit>& target,
                         const std::shared_ptr<AssailantAtkRun>& _fromAtk) {
    GameTool_Vals::PackAssailantEmitterRun(_vessel, std::move(rule), target, _fromAtk);
}

void LRAS_Counted::TriggerOnce(const std::shared_ptr<Assailantvessel>& _vessel,
                               const std::shared_ptr<AssailantAtkRun>& _fromAtk) {
    if (!_vessel || !_fromAtk || BoardCleared()) return;
    const std::shared_ptr<AssailantAppendGroup> group = _vessel->GetAppendGroup(_fromAtk);
    // This must come before the group is asked for its count: a member may re-roll the group's
    // shots here, and a false return has to leave the appends unclaimed.
    if (!PrepareTrigger(*_vessel, _fromAtk, group.get())) return;
    const LR_SkillCell* skill = SkillOf(*_vessel);
    // With 2 base hits and 3 undone appends Strikes gets 5; a null skill or group adds 0.
    int count = skill ? skill->_baseHits : 0;
    if (group) count += group->GetUnDoneAppendCount();
    MHHookFightSystem* fight = MHHookFightSystem::instance();
    if (fight && fight->mProcessMgr) {
        fight->mProcessMgr->StartFightCoroutine(Strikes(_vessel, _fromAtk, count, false));
    }
}

void LRAS_Counted::TriggerApend(const std::shared_ptr<Assailantvessel>& _vessel,
                                const std::shared_ptr<AssailantAppendGroup>& _fromAtk) {
    if (!_vessel || !_fromAtk || BoardCleared()) return;
    // Only appends count here; the base hits belong to TriggerOnce.
    const int count = _fromAtk->GetUnDoneAppendCount();
    // The group links its root run weakly, so the run may be gone by now; then nothing launches.
    const std::shared_ptr<AssailantAtkRun> root = _fromAtk->mRootAtk.lock();
    MHHookFightSystem* fight = MHHookFightSystem::instance();
    if (count <= 0 || !root || !fight || !fight->mProcessMgr) return;
    fight->mProcessMgr->StartFightCoroutine(Strikes(_vessel, root, count, true));
}
