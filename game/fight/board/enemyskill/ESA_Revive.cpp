/*
 * Raises the owner's revive count once, when fighting starts, and never lowers it.
 */
#include "game/fight/board/enemyskill/ESA_Revive.h"

#include "engine/reflect/Reflect.h"
#include "game/fight/board/enemy/EnemyUnit.h"

CF_REFLECT(ESA_Revive);

void ESA_Revive::StartFight() {
    const std::shared_ptr<EnemyUnit> owner = mEnemyUnit.lock();
    if (owner && owner->ReviveCount() < mCount) owner->SetReviveCount(mCount);
}
