#pragma once
// The local-resource service (priority 3): owns the shared loader, polls it every frame, and
// hands every normal stage an SILocalRes and the static stage its one SILocalResStatic.
//
// Loads come from the engine's resource cache (EngineLocalLoads), or from the source given with
// UseLoadSource before the service is made (tests give a fake).

#include <memory>

#include "framework/core/resource/SIResourceLocal.h"
#include "framework/core/service/ServiceBase.h"

class ServiceLocalResource final : public ServiceBase {
public:
    ServiceLocalResource();

    // The source of the services made from now on; null gives the engine's back.
    static void UseLoadSource(std::shared_ptr<LocalLoadSource> source);

    void Update() override { mLoader->Update(); }
    std::shared_ptr<SIResourceLocal> CreateSIResource(IServiceStage& stage);
    void CreateStageRes(IServiceStage& stage) override;
    void CreateStaticStageRes(IServiceStage& stage) override;

    ResourceLocalLoad& loader() { return *mLoader; }

private:
    std::shared_ptr<ResourceLocalLoad> mLoader;
    std::shared_ptr<SILocalResStatic> mStaticLocal;
};
