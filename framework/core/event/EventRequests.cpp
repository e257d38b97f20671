/*
 * Makes the ten request records known to reflection, one line for each record type, with the IT_
 * and ITS_ sets kept in step.
 */
#include "framework/core/event/EventRequests.h"

#include "engine/reflect/Reflect.h"

CF_REFLECT(IT_Event_RegistListener);
CF_REFLECT(IT_Event_UnRegistListener);
CF_REFLECT(IT_Event_BroadCastEvent);
CF_REFLECT(IT_Event_BroadCastParams);
CF_REFLECT(IT_Event_BroadCastEventSingle);
CF_REFLECT(ITS_Event_RegistListener);
CF_REFLECT(ITS_Event_UnRegistListener);
CF_REFLECT(ITS_Event_BroadCastEvent);
CF_REFLECT(ITS_Event_BroadCastParams);
CF_REFLECT(ITS_Event_BroadCastEventSingle);
