/*
 * Forwards the room's set-up to its shader values component, when one is assigned.
 */
#include "game/fight/views/room/StageRoom.h"

#include "engine/reflect/Reflect.h"

CF_REFLECT(StageRoom);

void StageRoom::Init() {
    if (mShaderVals) mShaderVals->SetUp();
}
