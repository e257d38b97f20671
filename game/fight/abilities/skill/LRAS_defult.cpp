/*
 * Registers the plain skill for reflection; LRAS_TargetShots supplies its whole behaviour.
 */
#include "game/fight/abilities/skill/LRAS_defult.h"

#include "engine/reflect/Reflect.h"

CF_REFLECT(LRAS_defult);
