/*
 * Registers the static stage and loading stage classes for reflection.
 */
#include "framework/core/stage/StaticStageBase.h"

#include "engine/reflect/Reflect.h"

CF_REFLECT(StaticStageBase);
CF_REFLECT(LoadStageBase);
