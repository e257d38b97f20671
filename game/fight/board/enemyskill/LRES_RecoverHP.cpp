/*
 * Builds the run-time healer from the editor values.
 */
#include "game/fight/board/enemyskill/LRES_RecoverHP.h"

#include "engine/reflect/Reflect.h"
#include "game/fight/board/enemyskill/ESA_RecoverHP.h"
#include "game/fight/board/enemyskill/EnemySkillHost.h"

CF_REFLECT(LRES_RecoverHP);

ESA_Base* LRES_RecoverHP::CreateESA(const std::shared_ptr<EnemyUnit>& _enemyUnit) {
    return EnemySkillHost::Attach<ESA_RecoverHP>(_enemyUnit, "LRES_RecoverHP",
                                                 [&](ESA_RecoverHP& skill) {
                                                     // The values are copied once, when the skill is
                                                     // made, so a later change to the definition does not
                                                     // reach a healer already at work.
                                                     skill._RecoverValue = _RecoverValue;
                                                     skill._RecoverTime = _RecoverTime;
                                                     skill._hitEffect = _hitEffect;
                                                 });
}
