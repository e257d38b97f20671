/*
 * Fires the repeated shots of a skill as a coroutine that the caller runs. Strikes asks
 * ChainingShots once for the chaining limit and hands it to executeTigger, which picks the target,
 * paces the shots and counts them. Launch turns each shot into a fresh projectile rule and throws
 * it. Only a weak reference to the ability crosses the waits, so it is tested again after the
 * first pause of an index.
 */
#include "game/fight/abilities/skill/LRAS_TargetShots.h"

#include <utility>

#include "engine/reflect/Reflect.h"
#include "engine/scene/Ref.h"
#include "game/data/defs/LR_SkillCell.h"
#include "game/fight/attack/pipe/Assailantvessel.h"
#include "game/fight/attack/projectile/ERR_Spread_Selfhit.h"
#include "game/fight/attack/run/AssailantAtkRun.h"
#include "game/fight/board/enemy/EnemyUnit.h"

CF_REFLECT(LRAS_TargetShots);

namespace {

constexpr float kSecondShotDelay = 0.04f;

}  // namespace

engine::Routine LRAS_TargetShots::Strikes(std::shared_ptr<Assailantvessel> _vessel,
                                          std::shared_ptr<AssailantAtkRun> _fromAtk, int _count,
                                          bool fromApend) {
    return executeTigger(engine::Ref<LRAS_TargetShots>(this), std::move(_vessel),
                         std::move(_fromAtk), _count, ChainingShots(_count, fromApend));
}

engine::Routine LRAS_TargetShots::executeTigger(engine::Ref<LRAS_TargetShots> self,
                                                std::shared_ptr<Assailantvessel> _vessel,
                                                std::shared_ptr<AssailantAtkRun> _fromAtk,
                                                int _count, int _appendMaxCount) {
    // Counts launches, not indices, so a second shot uses up the chaining limit too. With a limit
    // of 1, launch 0 may chain (0 >= 1 is false) and launch 1 ignores appends.
    int launched = 0;
    for (int i = 0; i < _count && self; ++i) {
        const std::shared_ptr<EnemyUnit> target = _fromAtk->mTargetEnemy.lock();
        if (!target || !target->isAlive()) continue;
        Launch(_vessel, _fromAtk, target, launched++ >= _appendMaxCount);
        co_await engine::WaitForSeconds{self->ShotPause()};
        // Looked up after the pause, since the ability may have gone during it; a missing skill
        // only costs the second shot.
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
    Throw(_vessel, std::move(rule), target, _fromAtk);
}
