/*
 * Builds the run-time blaster from the editor values.
 */
#include "game/fight/board/enemyskill/LRES_SelfDeadBoom.h"

#include "engine/reflect/Reflect.h"
#include "game/fight/board/enemyskill/ESA_SelfDeadBoom.h"
#include "game/fight/board/enemyskill/EnemySkillHost.h"

CF_REFLECT(LRES_SelfDeadBoom);

ESA_Base* LRES_SelfDeadBoom::CreateESA(const std::shared_ptr<EnemyUnit>& _enemyUnit) {
    return EnemySkillHost::Attach<ESA_SelfDeadBoom>(_enemyUnit, "LRES_SelfDeadBoom",
                                                    [&](ESA_SelfDeadBoom& skill) {
                                                        // Only the share is copied; the damage is worked out
                                                        // at the blast from the owner's maximum hit points
                                                        // at that time.
                                                        skill._Value = _Value;
                                                        skill._eft = _eft;
                                                    });
}
