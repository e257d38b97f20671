/*
 * Registers the marker component with the engine's reflection; it has no behaviour.
 */
#include "game/fight/board/bordPos.h"

#include "engine/reflect/Reflect.h"

CF_REFLECT(bordPos);
