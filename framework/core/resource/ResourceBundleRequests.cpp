/*
 * Applies CF_REFLECT once to each request record of the header, in this one source.
 */
#include "framework/core/resource/ResourceBundleRequests.h"

#include "engine/reflect/Reflect.h"

CF_REFLECT(IT_Resource_RequestResourceBundle);
CF_REFLECT(IT_Resource_ReleaseResource);
CF_REFLECT(ITS_Resource_RequestResourceBundle);
CF_REFLECT(ITS_Resource_ReleaseResource);
CF_REFLECT(ITS_Resource_RequestBinaryFile);
