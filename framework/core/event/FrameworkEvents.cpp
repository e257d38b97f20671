/*
 * Makes the framework's six event records known to reflection, one line per record type.
 */
#include "framework/core/event/FrameworkEvents.h"

#include "engine/reflect/Reflect.h"

CF_REFLECT(Event_Stage_Switch);
CF_REFLECT(Event_Stage_Destory);
CF_REFLECT(Event_System_OnApplicationFocus);
CF_REFLECT(Event_System_OnApplicationPause);
CF_REFLECT(Event_TaskPipe_End);
CF_REFLECT(Event_NetProgress_End);
