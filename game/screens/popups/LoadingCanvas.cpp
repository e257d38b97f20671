/*
 * Registers the loading screen for reflection; its empty methods are in the header.
 */
#include "game/screens/popups/LoadingCanvas.h"

#include "engine/reflect/Reflect.h"

CF_REFLECT(LoadingCanvas);
