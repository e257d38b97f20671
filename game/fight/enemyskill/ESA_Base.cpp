/*
 * Registers ESA_Base with the engine's reflection.
 */
#include "game/fight/enemyskill/ESA_Base.h"

#include "engine/reflect/Reflect.h"

CF_REFLECT(ESA_Base);
