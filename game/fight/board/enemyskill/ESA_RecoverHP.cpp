/*
 * Turns living time into heals: Update counts and starts RecoverRoutine, which plays the skill
 * clip, waits and then heals a random living enemy.
 */
#include "game/fight/board/enemyskill/ESA_RecoverHP.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "game/fight/board/GameTool_Battle.h"
#include "game/fight/board/enemy/EnemyUnit.h"
#include "game/fight/board/enemy/LREnemy.h"
#include "game/fight/board/uiFightEnemyZone.h"
#include "game/fight/loop/MHHookFightSystem.h"

CF_REFLECT(ESA_RecoverHP);

void ESA_RecoverHP::StartFight() {
    mRunTime = engine::Random::Range(0.0f, kStartSpread);
}

void ESA_RecoverHP::Update() {
    const std::shared_ptr<EnemyUnit> owner = mEnemyUnit.lock();
    if (!owner || !owner->isAlive()) return;
    mRunTime += engine::Time::deltaTime();
    if (mRunTime < _RecoverTime) return;
    // Set to 0 rather than reduced by _RecoverTime, so the overshoot is lost: a count of 5.02
    // against 5 drops 0.02 s.
    mRunTime = 0.0f;
    if (mCorountine) StopCoroutine(mCorountine);
    mCorountine = StartCoroutine(RecoverRoutine());
}

engine::Routine ESA_RecoverHP::RecoverRoutine() {
    float wait = 0.0f;
    // The owner is locked only inside this block, so the waiting routine does not keep a dropped
    // enemy alive.
    if (const std::shared_ptr<EnemyUnit> owner = mEnemyUnit.lock(); owner && owner->mResRoot) {
        LREnemy& kind = *owner->mResRoot;
        if (const AnimatorControl* control = kind.AnimatorCtrl()) {
            if (const auto clip = control->GetAniClip("dh_jineng")) {
                // A clip of 1.2 s gives a wait of 0.6 s.
                wait = std::max(clip->length() * 0.5f, 0.0f);
            }
        }
        kind.PlayAnimation(eEnemyAnimationName::useskill, 0);
    }
    co_await engine::WaitForSeconds{wait};

    // The board is looked up after the wait, so the draw uses those alive now.
    MHHookFightSystem* fight = MHHookFightSystem::instance();
    const uiFightEnemyZone* board = fight ? fight->mEnemyZone.get() : nullptr;
    if (!board || board->aliveList().empty()) co_return;
    const EnemyUnits& alive = board->aliveList();
    // The index relies on Range leaving out its upper bound: three alive give 0, 1 or 2. The empty
    // list was ruled out above.
    const std::shared_ptr<EnemyUnit> target =
        alive[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(alive.size())))];
    GameTool_Battle::RecoverHandler(target, _RecoverValue);
    if (_hitEffect && target->mResRoot) {
        EffectPlayTraySingle* effect = Instantiate(
            _hitEffect.get(), target->mResRoot->GetStandPos(), engine::Quaternion::identity);
        effect->PlayAndDestory();
    }
}
