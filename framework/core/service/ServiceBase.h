#pragma once
// A long-lived service of the game manager. When a stage is set up every service hands it its
// service interfaces (CreateStageRes for a normal stage, CreateStaticStageRes for the static
// one).

#include "framework/core/service/ServiceStage.h"
#include "framework/core/service/eServiceTable.h"

class ServiceBase {
public:
    explicit ServiceBase(eServiceTable type)
        : mType(type), mPriorityLevel(static_cast<int>(type)) {}
    virtual ~ServiceBase() = default;
    ServiceBase(const ServiceBase&) = delete;
    ServiceBase& operator=(const ServiceBase&) = delete;

    eServiceTable type() const { return mType; }
    int PriorityLevel() const { return mPriorityLevel; }

    virtual void Start() {}
    virtual void Update() {}
    virtual void CreateStageRes(IServiceStage& /*stage*/) {}
    virtual void CreateStaticStageRes(IServiceStage& /*stage*/) {}

protected:
    eServiceTable mType;
    int mPriorityLevel;
};
