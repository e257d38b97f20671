#include "game/fight/abilities/skill/LRAS_TargetShots.h"

#include <utility>

#include "engine/reflect/Reflect.h"
#include "engine/scene/Ref.h"
#include "game/data/defs/LR_SkillCell.h"
#include "game/data/formula/GameTool_Vals.h"
#include "game/fight/attack/pipe/Assailantvessel.h"
#include "game/fight/attack/projectile/ERR_Spread_Selfhit.h"
#include "game/fight/attack/run/AssailantAppendGroup.h"
#include "game/fight/attack/run/AssailantAtkRun.h"
#include "game/fight/board/enemy/EnemyUnit.h"
#include "game/fight/board/uiFightEnemyZone.h"
#include "game/fight/loop/MHHookFightSystem.h"
#include "game/fight/loop/hookFightSysProcess.h"
#include "game/fight/machine/ChaGridRunCache.h"

CF_REFLECT(LRAS_TargetShots);

namespace {

constexpr float kSecondShotDelay = 0.04f;

}  // namespace

bool LRAS_TargetShots::BoardCleared() {
    const MHHookFightSystem* fight = MHHookFightSystem::instance();
    const uiFightEnemyZone* zone = fight ? fight->mEnemyZone.get() : nullptr;
    return !zone || zone->IsEmyAllDead();
}

const LR_SkillCell* LRAS_TargetShots::SkillOf(const Assailantvessel& _vessel) {
    const ChaGridRunCache* cache = _vessel.runData();
    return cache ? cache->mLRSkillCell.get() : nullptr;
}

void LRAS_TargetShots::TriggerOnce(const std::shared_ptr<Assailantvessel>& _vessel,
                                   const std::shared_ptr<AssailantAtkRun>& _fromAtk) {
    if (!_vessel || BoardCleared()) return;
    const LR_SkillCell* skill = SkillOf(*_vessel);
    int count = skill ? skill->_baseHits : 0;
    if (_fromAtk) {
        if (const std::shared_ptr<AssailantAppendGroup> group = _vessel->GetAppendGroup(_fromAtk)) {
            count += group->GetUnDoneAppendCount();
        }
    }
    StartShots(_vessel, _fromAtk, count, false);
}

void LRAS_TargetShots::TriggerApend(const std::shared_ptr<Assailantvessel>& _vessel,
                                    const std::shared_ptr<AssailantAppendGroup>& _fromAtk) {
    if (!_vessel || !_fromAtk || BoardCleared()) return;
    const int count = _fromAtk->GetUnDoneAppendCount();
    if (count > 0) StartShots(_vessel, _fromAtk->mRootAtk.lock(), count, true);
}

void LRAS_TargetShots::StartShots(const std::shared_ptr<Assailantvessel>& _vessel,
                                  const std::shared_ptr<AssailantAtkRun>& _fromAtk, int _count,
                                  bool fromApend) {
    MHHookFightSystem* fight = MHHookFightSystem::instance();
    if (!fight || !fight->mProcessMgr || !_fromAtk) return;
    fight->mProcessMgr->StartFightCoroutine(executeTigger(engine::Ref<LRAS_TargetShots>(this),
                                                          _vessel, _fromAtk, _count,
                                                          ChainingShots(_count, fromApend)));
}

engine::Routine LRAS_TargetShots::executeTigger(engine::Ref<LRAS_TargetShots> self,
                                                std::shared_ptr<Assailantvessel> _vessel,
                                                std::shared_ptr<AssailantAtkRun> _fromAtk,
                                                int _count, int _appendMaxCount) {
    int launched = 0;
    for (int i = 0; i < _count && self; ++i) {
        const std::shared_ptr<EnemyUnit> target = _fromAtk->mTargetEnemy.lock();
        if (!target || !target->isAlive()) continue;
        Launch(_vessel, _fromAtk, target, launched++ >= _appendMaxCount);
        co_await engine::WaitForSeconds{self->ShotPause()};
        const LR_SkillCell* skill = SkillOf(*_vessel);
        if (!self || !skill || !self->SecondShot(*target, *skill)) continue;
        co_await engine::WaitForSeconds{kSecondShotDelay};
        Launch(_vessel, _fromAtk, target, launched++ >= _appendMaxCount);
        co_await engine::WaitForSeconds{self->ShotPause()};
    }
}

void LRAS_TargetShots::Launch(const std::shared_ptr<Assailantvessel>& _vessel,
                              const std::shared_ptr<AssailantAtkRun>& _fromAtk,
                              const std::shared_ptr<EnemyUnit>& target, bool ignoreAppend) {
    auto rule = std::make_shared<ERR_Spread_Selfhit>();
    rule->mTarget = target;
    rule->misIgnoreAppend = ignoreAppend;
    GameTool_Vals::PackAssailantEmitterRun(_vessel, std::move(rule), target, _fromAtk);
}
