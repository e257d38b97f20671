/*
 * Holds the reflection entry of the plain skill ability.
 */
#include "game/fight/abilities/LRA_SkillBase.h"

#include "engine/reflect/Reflect.h"

CF_REFLECT(LRA_SkillBase);
