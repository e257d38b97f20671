/*
 * Holds the parts of Attach that need the full enemy types, so the template's header can do with
 * forward declarations.
 */
#include "game/fight/board/enemyskill/EnemySkillHost.h"

#include <string>

#include "engine/log/Debug.h"
#include "game/fight/board/enemy/EnemyUnit.h"
#include "game/fight/board/enemy/LREnemy.h"
#include "game/fight/board/enemyskill/ESA_Base.h"

engine::GameObject* EnemySkillHost::Of(const std::shared_ptr<EnemyUnit>& unit,
                                       const char* definition) {
    if (unit && unit->mResRoot) return unit->mResRoot->gameObject();
    engine::Debug::LogError(std::string(definition) + ".CreateESA: the enemy's object is gone");
    return nullptr;
}

void EnemySkillHost::HandOver(const std::shared_ptr<EnemyUnit>& unit, ESA_Base* made) {
    // Attach has filled in the values by now, so the skill's Init already sees them.
    unit->AddESA(made);
}
