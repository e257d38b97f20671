/*
 * Ties the save handler and the editor to the life of the stage module. Initialize joins the event
 * bus and builds both handlers; removal requests then pass straight to the editor. They change
 * working cells only, so the saved page keeps the guid until the editor saves.
 */
#include "game/fight/machine/layout/MHChargeSystem.h"

#include "engine/reflect/Reflect.h"
#include "framework/core/event/EventInterface.h"
#include "framework/core/stage/ToolInterface.h"
#include "game/data/save/GameSave_Common.h"

CF_REFLECT(MHChargeSystem);

MHChargeSystem* MHChargeSystem::instance() {
    return ToolInterface::GetMoudleHandler<MHChargeSystem>();
}

void MHChargeSystem::Initialize(StageBase* stage) {
    ModuleHandlerBase::Initialize(stage);
    EventInterface::RegistEventListener(this);
    Init();
}

void MHChargeSystem::Destory() {
    ModuleHandlerBase::Destory();
    EventInterface::UnRegistEventListener(this);
}

void MHChargeSystem::Init() {
    mSaveHandler =
        std::make_unique<ChargeSystem_SaveHandler>(GameSave_Common::instance()->mChargEdeploy);
    // Editor and save handler hold plain pointers to each other, so they are replaced together.
    // The editor is a new one because its Init only appends roots.
    mEidtor = std::make_unique<ChargeSystem_EditorHandler>();
    mSaveHandler->BindEditor(mEidtor.get());
    mEidtor->Init(*mSaveHandler);
}

void MHChargeSystem::RemoveWeapon(IT_ChargeSystem_RemoveWeapon& request) {
    // The module is registered as a listener before Init makes the editor, so it may still be null
    // here.
    if (mEidtor) mEidtor->RemoveWeapon(request.mGuid);
}

void MHChargeSystem::RemoveSkill(IT_ChargeSystem_RemoveSkill& request) {
    if (mEidtor) mEidtor->RemoveSkill(request.mGuid);
}

void MHChargeSystem::ListInterfaceMethods(InterfaceMethodList& methods) {
    ModuleHandlerBase::ListInterfaceMethods(methods);
    methods.Add<&MHChargeSystem::RemoveWeapon>();
    methods.Add<&MHChargeSystem::RemoveSkill>();
}
