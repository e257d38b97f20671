#pragma once
// The game's static stage ("Static"), set up once at start-up and never stepped afterwards. Its
// module handlers, in this order: the routine host MMonoCommon, the global data MHGlobalData and
// the global resources MHGlobalRes. It listens on the global bus (the end of a step pipe is
// logged as "Event_NetProgress_End:"; a stage switch changes nothing) and answers the global data
// module's scene binding (GameSceneBinding.h).

#include <boost/describe/class.hpp>

#include "framework/core/event/FrameworkEvents.h"
#include "framework/core/stage/StaticStageBase.h"
#include "game/data/global/GlobalDataRequests.h"

class StaticStage : public StaticStageBase {
public:
    StaticStage();

    // Joins the global bus once its own request handlers are registered.
    void Constructed() override;
    void Initialize() override;
    void Start() override { StaticStageBase::Start(); }
    void Update() override {}

    void EndEvent(Event_NetProgress_End& e);
    void EndEvent(Event_Stage_Switch& e);
    void BindScene(ITS_GlobalData_BindScene& r);

    void ListInterfaceMethods(InterfaceMethodList& methods) override {
        StaticStageBase::ListInterfaceMethods(methods);
        methods.Add<&StaticStage::BindScene>();
    }
    void ListEventMethods(EventMethodList& methods) override;

    BOOST_DESCRIBE_CLASS(StaticStage, (StaticStageBase), (), (), ())
};
