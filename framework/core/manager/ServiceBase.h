#pragma once
// A long-lived service of the game manager. When a stage is set up every service hands it its
// service interfaces (CreateStageRes for a normal stage, CreateStaticStageRes for the static
// one).

#include "framework/core/manager/eServiceTable.h"

class StageBase;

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
    virtual void CreateStageRes(StageBase& /*stage*/) {}
    virtual void CreateStaticStageRes(StageBase& /*stage*/) {}

protected:
    eServiceTable mType;
    int mPriorityLevel;
};
