#pragma once
// The local-resource service (priority 3): owns the shared loader, polls it every frame, and
// hands every normal stage an SILocalRes and the static stage its one SILocalResStatic.
//
// Loads come from the load source given with UseLoadSource before the service is made (the
// engine's resource cache in the game, a fake in tests); without one every file of a batch
// finishes at once with no asset.

#include <memory>

#include "framework/core/manager/ServiceBase.h"
#include "framework/core/resource/SIResourceLocal.h"

class ServiceLocalResource final : public ServiceBase {
public:
    ServiceLocalResource();

    // The source of the services made from now on.
    static void UseLoadSource(std::shared_ptr<LocalLoadSource> source);

    void Update() override { mLoader->Update(); }
    std::shared_ptr<SIResourceLocal> CreateSIResource(StageBase& stage);
    void CreateStageRes(StageBase& stage) override;
    void CreateStaticStageRes(StageBase& stage) override;

    ResourceLocalLoad& loader() { return *mLoader; }

private:
    std::shared_ptr<ResourceLocalLoad> mLoader;
    std::shared_ptr<SILocalResStatic> mStaticLocal;
};
