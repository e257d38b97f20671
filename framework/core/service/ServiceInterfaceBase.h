#pragma once
// A stage-bound object that answers request records for its stage (a bus interface, a timer
// set, a resource interface). It registers its handlers in Initialize and unregisters them in
// Destory. The interfaces of the static stage that exist before any stage have no stage.

#include <string>

#include "framework/core/request/InterfaceMethods.h"
#include "framework/core/service/ServiceStage.h"

class ISimpleState {
public:
    virtual ~ISimpleState() = default;
    virtual void Initialize() = 0;
    virtual void Destory() = 0;
};

class ServiceInterfaceBase : public IInterfaceObject, public ISimpleState {
public:
    explicit ServiceInterfaceBase(IServiceStage* stage = nullptr) : mStageRoot(stage) {}

    IServiceStage* stageRoot() const { return mStageRoot; }
    // The name of the stage served, or "" without one.
    std::string region() const;

    void CollectInterface();
    void UnLoadLogicInterfaceAndEvent();
    void ResetInterfaceRes();

    void Initialize() override;
    void Destory() override;

protected:
    IServiceStage* mStageRoot = nullptr;
};
