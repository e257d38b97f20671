/*
 * Creates the handlers that outlast the normal stage and links the global data to the scene.
 * Constructed joins the global bus, and Initialize then adds the handlers. While the global data
 * sets itself up it sends the request that BindScene answers, so the request handlers have to be
 * registered before Initialize.
 */
#include "game/shell/stage/StaticStage.h"

#include "engine/log/Debug.h"
#include "engine/reflect/Reflect.h"
#include "framework/core/event/EventInterface.h"
#include "framework/core/frame/MMonoCommon.h"
#include "game/data/global/MHGlobalData.h"
#include "game/data/global/MHGlobalRes.h"
#include "game/shell/stage/GameSceneBinding.h"
#include "game/shell/stage/eStageTable.h"

CF_REFLECT(StaticStage);

StaticStage::StaticStage() : StaticStageBase(StageNames::Of(eStageTable::Static)) {}

void StaticStage::Constructed() {
    StaticStageBase::Constructed();
    EventInterface::RegistEventListenerGlobal(this);
}

void StaticStage::Initialize() {
    StaticStageBase::Initialize();
    AddModuleHandler(std::make_unique<MMonoCommon>());
    AddModuleHandler(std::make_unique<MHGlobalData>());
    AddModuleHandler(std::make_unique<MHGlobalRes>());
}

void StaticStage::EndEvent(Event_NetProgress_End& /*e*/) {
    engine::Debug::Log("Event_NetProgress_End:");
}

void StaticStage::EndEvent(Event_Stage_Switch& /*e*/) {}

void StaticStage::BindScene(ITS_GlobalData_BindScene& r) {
    // The result is not needed here: on a fault Bind has already logged it and asked the
    // application to quit.
    if (r.mData) GameSceneBinding::Bind(*r.mData);
}

void StaticStage::ListEventMethods(EventMethodList& methods) {
    StaticStageBase::ListEventMethods(methods);
    // EndEvent is overloaded, so each cast picks the one meant; the bare member address would be
    // ambiguous as a template argument.
    methods
        .Add<static_cast<void (StaticStage::*)(Event_NetProgress_End&)>(&StaticStage::EndEvent)>();
    methods.Add<static_cast<void (StaticStage::*)(Event_Stage_Switch&)>(&StaticStage::EndEvent)>();
}
