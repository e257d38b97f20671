/*
 * Builds the run-time revive skill, whose mCount takes effect only at its StartFight.
 */
#include "game/fight/board/enemyskill/LRES_Revive.h"

#include "engine/reflect/Reflect.h"
#include "game/fight/board/enemyskill/ESA_Revive.h"
#include "game/fight/board/enemyskill/EnemySkillHost.h"

CF_REFLECT(LRES_Revive);

ESA_Base* LRES_Revive::CreateESA(const std::shared_ptr<EnemyUnit>& _enemyUnit) {
    return EnemySkillHost::Attach<ESA_Revive>(
        _enemyUnit, "LRES_Revive", [&](ESA_Revive& skill) { skill.mCount = _reviveCount; });
}
