#include "framework/core/stage/NormalStageBase.h"

#include "engine/reflect/Reflect.h"

CF_REFLECT(StageBase);
CF_REFLECT(NormalStageBase);

ModuleHandlerBase* NormalStageBase::AddModuleHandler(std::unique_ptr<ModuleHandlerBase> handler) {
    ModuleHandlerBase* added = StageBase::AddModuleHandler(std::move(handler));
    added->ListImplementedInterfaces(mInterface);
    return added;
}

void NormalStageBase::Destory() {
    mInterface.Destory();
    StageBase::Destory();
}
