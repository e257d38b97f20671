/*
 * Runs a stage's life cycle by setting its state and passing each step on to the module handlers
 * in the order they were added. Service interfaces are set up by InitInterface, registered again
 * by Recover and ended by Destory. Constructed must run before the stage can answer requests.
 * Destory moves handlers and interfaces to retired lists instead of freeing them, so they live as
 * long as the stage object.
 */
#include "framework/core/stage/StageBase.h"

#include "framework/core/event/EventInterface.h"
#include "framework/core/event/FrameworkEvents.h"
#include "framework/core/request/Interface.h"

StageBase::StageBase(std::string name) : mStageType(std::move(name)) {}

StageBase::~StageBase() = default;

void StageBase::Constructed() {
    if (mConstructed) return;
    mConstructed = true;
    Interface::RegisterInterface(this);
}

bool StageBase::IsExactly(const ModuleHandlerBase& handler, const engine::TypeInfo* type) {
    // A null type matches nothing, not even a handler whose own class is unregistered and so also
    // reports null.
    return type && handler.exactType() == type;
}

ModuleHandlerBase* StageBase::AddModuleHandler(std::unique_ptr<ModuleHandlerBase> handler) {
    // The plain pointer is taken before the move empties the unique_ptr; the list owns the handler
    // from then on.
    ModuleHandlerBase* added = handler.get();
    mModuleHandlerList.push_back(std::move(handler));
    Interface::RegisterInterface(added);
    return added;
}

void StageBase::AddServiceRes(std::shared_ptr<ServiceInterfaceBase> serviceInterface) {
    mServiceInterfaceList.push_back(std::move(serviceInterface));
}

// Every walk goes by position and re-reads the length: a step may add to the list.
void StageBase::InitInterface() {
    for (std::size_t i = 0; i < mServiceInterfaceList.size(); ++i)
        mServiceInterfaceList[i]->Initialize();
}

void StageBase::Initialize() {
    mState = eStageState::Wait;
}

void StageBase::InitializeMoudle() {
    for (std::size_t i = 0; i < mModuleHandlerList.size(); ++i)
        mModuleHandlerList[i]->Initialize(this);
}

void StageBase::Start() {
    mState = eStageState::Active;
    for (std::size_t i = 0; i < mModuleHandlerList.size(); ++i) mModuleHandlerList[i]->Start();
}

void StageBase::Pause() {
    mState = eStageState::HangUp;
    for (std::size_t i = 0; i < mModuleHandlerList.size(); ++i) mModuleHandlerList[i]->Pause();
    Interface::UnRegisterInterface(this);
}

// A resumed stage takes its requests back: its own, its service interfaces' (so its events and
// timers work again and its timer set ends with it) and its module handlers'.
void StageBase::Recover() {
    mState = eStageState::Active;
    Interface::RegisterInterface(this);
    for (std::size_t i = 0; i < mServiceInterfaceList.size(); ++i)
        mServiceInterfaceList[i]->ResetInterfaceRes();
    for (std::size_t i = 0; i < mModuleHandlerList.size(); ++i) {
        Interface::RegisterInterface(mModuleHandlerList[i].get());
        mModuleHandlerList[i]->Recover();
    }
}

void StageBase::Quit() {
    // Quit only marks the stage and tells its modules; the stage manager's later steps call Exit
    // and then Destory.
    mState = eStageState::Quit;
    for (std::size_t i = 0; i < mModuleHandlerList.size(); ++i) mModuleHandlerList[i]->Quit();
}

void StageBase::Exit() {
    mState = eStageState::End;
    for (std::size_t i = 0; i < mModuleHandlerList.size(); ++i) mModuleHandlerList[i]->Exit();
}

void StageBase::Destory() {
    // The event goes out first, while modules and service interfaces are still in place. Modules
    // are then destroyed before the services, so their Destory can still use the stage's
    // interfaces.
    EventInterface::BroadCastEvent<Event_Stage_Destory>(mStageType);
    DeleteAllModule();
    DeleteAllServiceRes();
    Interface::UnRegisterInterface(this);
}

void StageBase::DeleteAllModule() {
    for (std::size_t i = 0; i < mModuleHandlerList.size(); ++i) {
        // Unregistered before Destory, so that no request is routed to a handler that has already
        // lost its stage pointer.
        Interface::UnRegisterInterface(mModuleHandlerList[i].get());
        mModuleHandlerList[i]->Destory();
    }
    // Ownership moves only after the whole walk, and pointers handed out earlier stay valid until
    // the stage is freed.
    for (auto& handler : mModuleHandlerList) mRetiredModules.push_back(std::move(handler));
    mModuleHandlerList.clear();
}

void StageBase::DeleteAllServiceRes() {
    for (std::size_t i = 0; i < mServiceInterfaceList.size(); ++i)
        mServiceInterfaceList[i]->Destory();
    for (auto& serviceInterface : mServiceInterfaceList)
        mRetiredInterfaces.push_back(std::move(serviceInterface));
    mServiceInterfaceList.clear();
}

void StageBase::RemoveAllServiceRes() {
    mServiceInterfaceList.clear();
}
