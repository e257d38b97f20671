/*
 * Registers the weapon definition, which is pure data, for reflection.
 */
#include "game/data/defs/LR_WeaponCell.h"

#include "engine/reflect/Reflect.h"

CF_REFLECT(LR_WeaponCell);
