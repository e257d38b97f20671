/*
 * Registers the mask with reflection; its clipping comes from Clipper.
 */
#include "engine/ui/masks/RectMask2D.h"

#include "engine/reflect/Reflect.h"

CF_REFLECT(engine::RectMask2D);
