/*
 * Registers the ability base for reflection and gives its four hooks empty bodies, so a derived
 * ability overrides just the ones it needs and a caller can invoke the others without effect.
 */
#include "game/data/defs/LR_Ability_base.h"

#include "engine/reflect/Reflect.h"

CF_REFLECT(LR_Ability_base);

void LR_Ability_base::TriggerBegin(const std::shared_ptr<Assailantvessel>& /*_vessel*/) {}

void LR_Ability_base::TriggerOnce(const std::shared_ptr<Assailantvessel>& /*_vessel*/,
                                  const std::shared_ptr<AssailantAtkRun>& /*_fromAtk*/) {}

void LR_Ability_base::TriggerApend(const std::shared_ptr<Assailantvessel>& /*_vessel*/,
                                   const std::shared_ptr<AssailantAppendGroup>& /*_fromAtk*/) {}

void LR_Ability_base::TriggerAtk(const std::shared_ptr<Assailantvessel>& /*_vessel*/,
                                 const std::shared_ptr<AssailantAtkRun>& /*_atk*/) {}
