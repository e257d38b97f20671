/*
 * Answers a death with a delayed blast: UnitDead starts BoomRoutine, which shows the effect and
 * then hits the neighbours.
 */
#include "game/fight/board/enemyskill/ESA_SelfDeadBoom.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "framework/utils/effect/ToolEffectPlay.h"
#include "game/fight/board/GameTool_Battle.h"
#include "game/fight/board/enemy/EnemyUnit.h"
#include "game/fight/board/enemy/LREnemy.h"
#include "game/fight/board/uiFightEnemyZone.h"
#include "game/fight/loop/MHHookFightSystem.h"

CF_REFLECT(ESA_SelfDeadBoom);

void ESA_SelfDeadBoom::UnitDead() {
    if (mCorountine) StopCoroutine(mCorountine);
    mCorountine = StartCoroutine(BoomRoutine());
}

engine::Routine ESA_SelfDeadBoom::BoomRoutine() {
    co_await engine::WaitForSeconds{kEffectDelay};
    // Without an effect or an object only the picture is skipped; the hits still follow.
    if (const std::shared_ptr<EnemyUnit> owner = mEnemyUnit.lock();
        owner && owner->mResRoot && _eft) {
        EffectPlayTraySingle* blast = ToolEffectPlay::PackEffectPlay(_eft);
        blast->transform()->SetPosition(owner->mResRoot->GetStandPos());
        blast->PlayAndDestory();
    }
    co_await engine::WaitForSeconds{kHitDelay};

    // Locked again, since the first lock ended with its block and the owner may be gone after the
    // wait.
    const std::shared_ptr<EnemyUnit> owner = mEnemyUnit.lock();
    MHHookFightSystem* fight = MHHookFightSystem::instance();
    const uiFightEnemyZone* board = fight ? fight->mEnemyZone.get() : nullptr;
    if (!owner || !board) co_return;
    // With _Value 0.5 and 200 maximum hit points the attack is 100, before the neighbour's
    // avoidance and armour.
    const float attack = _Value * static_cast<float>(owner->mMaxHp);
    for (const std::shared_ptr<EnemyUnit>& neighbour : board->GetEnemyRoundFor8(owner->mPos)) {
        if (neighbour->isAlive()) GameTool_Battle::ExcuteEnemyAtkHandler(neighbour, attack);
    }
}
