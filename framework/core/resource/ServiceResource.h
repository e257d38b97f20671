#pragma once
// The asset-bundle service (priority 2): owns the resource manager, advances it every frame,
// and hands each normal stage an SIResourceInterface (none, with "The Collection is Exist!",
// when the manager already has an interface for that stage's name) and the static stage the
// binary-file interface and an SIResourceStaticInterface. The game does not add it.

#include <memory>

#include "framework/core/resource/ResourceManager.h"
#include "framework/core/resource/SIResource.h"
#include "framework/core/service/ServiceBase.h"

class ServiceResource final : public ServiceBase {
public:
    ServiceResource() : ServiceBase(eServiceTable::Resource) {}

    void Start() override {}
    void Update() override { mResMgr.Update(); }
    std::shared_ptr<SIResourceInterface> CreateSIResource(IServiceStage& stage);
    std::shared_ptr<SIResourceStaticInterface> CreateStaticSIResource(IServiceStage& stage);
    void CreateStageRes(IServiceStage& stage) override;
    void CreateStaticStageRes(IServiceStage& stage) override;

    ResourceManager& manager() { return mResMgr; }

private:
    ResourceManager mResMgr;
    std::shared_ptr<SIResourceBinary> mCollectionData;
};
