/*
 * Supplies the default for definitions without a run-time half: callers must expect null.
 */
#include "game/fight/board/enemyskill/LR_EnemySkill.h"

#include "engine/reflect/Reflect.h"

CF_REFLECT(LR_EnemySkill);

ESA_Base* LR_EnemySkill::CreateESA(const std::shared_ptr<EnemyUnit>& /*_enemyUnit*/) {
    return nullptr;
}
