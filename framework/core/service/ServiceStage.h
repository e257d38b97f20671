#pragma once
// The stage as its services see it: a name (the region a service interface serves) and a list
// that takes the service interfaces handed to it. StageBase implements it.
//
// Why it sits here: the services and their interfaces (the event buses, the timer sets, the
// resource loaders) are built below the stages, because a stage holds them; yet a service hands
// its interfaces to a stage and a timer set asks its stage's name. Through this contract those
// calls reach the stage without the service folders including the stage folder.

#include <memory>
#include <string>

class ServiceInterfaceBase;

class IServiceStage {
public:
    virtual ~IServiceStage() = default;
    // The stage's name, fixed when it is made.
    virtual const std::string& stageType() const = 0;
    // Keeps the interface with the stage until the stage is destroyed.
    virtual void AddServiceRes(std::shared_ptr<ServiceInterfaceBase> serviceInterface) = 0;
};
