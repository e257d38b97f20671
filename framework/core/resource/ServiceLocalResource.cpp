/*
 * Wires one loader into the interfaces that stages receive. The constructor builds it over the
 * current default source, and the interfaces made here are given that same loader.
 */
#include "framework/core/resource/ServiceLocalResource.h"

#include "framework/core/resource/EngineLocalLoads.h"

namespace {

std::shared_ptr<LocalLoadSource>& DefaultSource() {
    // Built on first use, so UseLoadSource can be called before any service exists.
    static std::shared_ptr<LocalLoadSource> source = std::make_shared<EngineLocalLoads>();
    return source;
}

}  // namespace

ServiceLocalResource::ServiceLocalResource()
    : ServiceBase(eServiceTable::LocalResource),
      mLoader(std::make_shared<ResourceLocalLoad>(DefaultSource())) {}

void ServiceLocalResource::UseLoadSource(std::shared_ptr<LocalLoadSource> source) {
    DefaultSource() = source ? std::move(source) : std::make_shared<EngineLocalLoads>();
}

std::shared_ptr<SIResourceLocal> ServiceLocalResource::CreateSIResource(IServiceStage& stage) {
    auto local = std::make_shared<SILocalRes>(&stage);
    // Must precede any request from the stage: without a loader LoadRes returns null.
    local->Init(mLoader);
    return local;
}

void ServiceLocalResource::CreateStageRes(IServiceStage& stage) {
    stage.AddServiceRes(CreateSIResource(stage));
}

void ServiceLocalResource::CreateStaticStageRes(IServiceStage& stage) {
    if (!mStaticLocal) {
        mStaticLocal = std::make_shared<SILocalResStatic>(&stage);
        mStaticLocal->Init(mLoader);
    }
    stage.AddServiceRes(mStaticLocal);
}
