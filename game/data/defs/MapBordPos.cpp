/*
 * Registers the legend's board cell, which holds only its position.
 */
#include "game/data/defs/MapBordPos.h"

#include "engine/reflect/Reflect.h"

CF_REFLECT(MapBordPos);
