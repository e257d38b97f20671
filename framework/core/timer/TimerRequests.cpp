/*
 * Applies the reflection macro once to each request record of the header.
 */
#include "framework/core/timer/TimerRequests.h"

#include "engine/reflect/Reflect.h"

CF_REFLECT(IT_Timer_AddTimer);
CF_REFLECT(IT_Timer_AddFiexFrame);
CF_REFLECT(ITS_Timer_AddTimer);
CF_REFLECT(IT_Timer_AddThreadPipe);
CF_REFLECT(ITS_Timer_AddThreadPipe);
