/*
 * Registers the scene-binding request with the reflection system, outside its header.
 */
#include "game/data/global/GlobalDataRequests.h"

#include "engine/reflect/Reflect.h"

CF_REFLECT(ITS_GlobalData_BindScene);
