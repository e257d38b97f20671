/*
 * Applies CF_REFLECT to each request record of the stages and the stage manager, one entry per
 * record class.
 */
#include "framework/core/stage/StageRequests.h"

#include "engine/reflect/Reflect.h"

CF_REFLECT(IT_Stage_GetState);
CF_REFLECT(IT_Stage_GetMoudleHandler);
CF_REFLECT(ITS_Stage_GetStaticMoudleHandler);
CF_REFLECT(ITS_Stage_SwitchStage);
CF_REFLECT(ITS_Stage_GetCurrentStage);
CF_REFLECT(IT_Stage_GetResCahce);
CF_REFLECT(ITS_Stage_GetResCahce);
CF_REFLECT(IT_Stage_AddProgressQueue);
