/*
 * Names the start stage and, once the base stage is initialised, fetches the global data module.
 */
#include "game/shell/unregistered/StageStart.h"

#include "engine/reflect/Reflect.h"
#include "game/shell/stage/eStageTable.h"

CF_REFLECT(StageStart);

StageStart::StageStart() : NormalStageBase(StageNames::Of(eStageTable::Start)) {}

void StageStart::Initialize() {
    NormalStageBase::Initialize();
    mGlobalData = MHGlobalData::instance();
}
