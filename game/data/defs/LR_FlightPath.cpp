/*
 * Registers the flight path base, the weapon model and the arrow for reflection.
 */
#include "game/data/defs/LR_FlightPath.h"

#include "engine/reflect/Reflect.h"

CF_REFLECT(LR_FlightPath);
CF_REFLECT(LR_WeaponModel);
CF_REFLECT(LR_ArrowEmitterCell);
