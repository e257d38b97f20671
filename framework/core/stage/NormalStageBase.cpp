/*
 * Adds resource loading and an interface table to the basic stage. StartLoadRes sends the listed
 * files as one batch, and ResBack stores the result and raises the done count that resLoadDone
 * compares.
 */
#include "framework/core/stage/NormalStageBase.h"

#include "engine/reflect/Reflect.h"
#include "framework/core/request/Interface.h"
#include "framework/core/resource/LocalResourceRequests.h"

CF_REFLECT(StageBase);
CF_REFLECT(NormalStageBase);

ModuleHandlerBase* NormalStageBase::AddModuleHandler(std::unique_ptr<ModuleHandlerBase> handler) {
    ModuleHandlerBase* added = StageBase::AddModuleHandler(std::move(handler));
    added->ListImplementedInterfaces(mInterface);
    return added;
}

void NormalStageBase::StartLoadRes() {
    if (mLoadingCache.mResTable.empty()) return;
    // Counted before the call, so the stage already waits for the batch even if the callback runs
    // during the call.
    ++resAllCount;
    IT_Resource_RequestLocal request;
    request.mResTable = mLoadingCache.mResTable;
    request.mCallBack = [this](const std::shared_ptr<ResourceLocalRequest>& batch) {
        ResBack(batch);
    };
    Interface::Call(request);
}

void NormalStageBase::ResBack(const std::shared_ptr<ResourceLocalRequest>& request) {
    mLoadingCache.mResRequest = request;
    mLoadingCache.InitDictionary();
    ++resDoneCount;
}

void NormalStageBase::Destory() {
    // The interface table goes first, before the base class destroys the handlers listed in it.
    mInterface.Destory();
    // Listeners of the stage's end find its cache already empty.
    mLoadingCache.Clear();
    StageBase::Destory();
}
