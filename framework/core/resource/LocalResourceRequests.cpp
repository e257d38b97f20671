/*
 * Registers the local-resource request records with the engine's reflection.
 */
#include "framework/core/resource/LocalResourceRequests.h"

#include "engine/reflect/Reflect.h"

CF_REFLECT(IT_Resource_RequestLocal);
CF_REFLECT(IT_Resource_ReleaseLocalResource);
CF_REFLECT(ITS_Resource_RequestLocal);
CF_REFLECT(ITS_Resource_ReleaseLocalResource);
