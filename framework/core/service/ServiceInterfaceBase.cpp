/*
 * Ties an interface's request registration to its life: Initialize and ResetInterfaceRes both
 * register it, while Destory unregisters it before dropping the stage pointer, after which
 * region() gives an empty text.
 */
#include "framework/core/service/ServiceInterfaceBase.h"

#include "framework/core/request/Interface.h"

std::string ServiceInterfaceBase::region() const {
    return mStageRoot ? mStageRoot->stageType() : std::string();
}

void ServiceInterfaceBase::CollectInterface() {
    Interface::RegisterInterface(this);
}

void ServiceInterfaceBase::UnLoadLogicInterfaceAndEvent() {
    Interface::UnRegisterInterface(this);
}

void ServiceInterfaceBase::ResetInterfaceRes() {
    CollectInterface();
}

void ServiceInterfaceBase::Initialize() {
    CollectInterface();
}

void ServiceInterfaceBase::Destory() {
    UnLoadLogicInterfaceAndEvent();
    mStageRoot = nullptr;
}
