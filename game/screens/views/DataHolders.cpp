/*
 * Applies the reflection macro to the two data classes, which have no methods to define.
 */
#include "game/screens/views/DataHolders.h"

#include "engine/reflect/Reflect.h"

CF_REFLECT(StringHolder);
CF_REFLECT(AloneImageHolder);
