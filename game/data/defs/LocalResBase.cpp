/*
 * Registers the common base of the definition components for reflection.
 */
#include "game/data/defs/LocalResBase.h"

#include "engine/reflect/Reflect.h"

CF_REFLECT(LocalResBase);
