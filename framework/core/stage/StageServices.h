#pragma once
// The services as the stage manager sees them: whoever owns the services fills a stage's
// service interfaces when the stage manager sets the stage up (the static stage once, each
// normal stage when it is made current). The game manager's service manager implements it.
//
// Why it sits here: the service manager sits above the stages, since it builds the services
// and hands stages their interfaces; the stage manager still has to ask it at the moment a
// stage is set up. This contract turns that call around, so the stage folder never includes
// the manager folder.

class StageBase;

class IStageServices {
public:
    virtual ~IStageServices() = default;
    // Hands a normal stage one new interface of every service, then initialises them.
    virtual void FillServiceInterfaceToStatge(StageBase& stage) = 0;
    // Hands the static stage the services' long-lived interfaces, then initialises them.
    virtual void FillServiceInterfaceToStaticStatge(StageBase& stage) = 0;
};
