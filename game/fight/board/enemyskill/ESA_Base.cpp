/*
 * Enters the base of the run-time enemy skills into reflection.
 */
#include "game/fight/board/enemyskill/ESA_Base.h"

#include "engine/reflect/Reflect.h"

CF_REFLECT(ESA_Base);
