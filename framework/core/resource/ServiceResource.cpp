/*
 * Gives stages their interfaces to the one resource manager. Both stage hooks go through Create,
 * which registers a new interface with the manager before it is added to the stage.
 */
#include "framework/core/resource/ServiceResource.h"

#include "framework/core/ex/Ex.h"

namespace {

template <typename Interface>
std::shared_ptr<Interface> Create(ResourceManager& manager, IServiceStage& stage) {
    if (manager.GetSIResource(stage.stageType())) {
        Ex::logError("The Collection is Exist!");
        return nullptr;
    }
    auto made = std::make_shared<Interface>(&stage);
    manager.AddSiResource(made);
    return made;
}

}  // namespace

std::shared_ptr<SIResourceInterface> ServiceResource::CreateSIResource(IServiceStage& stage) {
    return Create<SIResourceInterface>(mResMgr, stage);
}

std::shared_ptr<SIResourceStaticInterface> ServiceResource::CreateStaticSIResource(
    IServiceStage& stage) {
    return Create<SIResourceStaticInterface>(mResMgr, stage);
}

void ServiceResource::CreateStageRes(IServiceStage& stage) {
    // Null means the stage type was already taken; the stage then goes without this interface.
    if (auto made = CreateSIResource(stage)) stage.AddServiceRes(made);
}

void ServiceResource::CreateStaticStageRes(IServiceStage& stage) {
    mCollectionData = mResMgr.GetSIResourceBinary(&stage);
    // Added before Create is tried, so a refusal there does not cost the stage this one.
    stage.AddServiceRes(mCollectionData);
    if (auto made = CreateStaticSIResource(stage)) stage.AddServiceRes(made);
}
