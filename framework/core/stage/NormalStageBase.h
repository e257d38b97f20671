#pragma once
// A stage that can be current; replaced by a switch, or paused onto the back stack by a push.
// Before it starts it waits for the loads it requested (resAllCount) to come back
// (resDoneCount); a stage that requests nothing starts on its next step. The files it lists in
// its loading cache before it starts are loaded as one batch; when the batch is back the cache
// holds them by name.

#include <boost/describe/class.hpp>

#include "framework/core/request/InterfaceMgr.h"
#include "framework/core/resource/LoadResCache.h"
#include "framework/core/stage/StageBase.h"

class NormalStageBase : public StageBase {
public:
    using StageBase::StageBase;

    ModuleHandlerBase* AddModuleHandler(std::unique_ptr<ModuleHandlerBase> handler) override;
    using StageBase::AddModuleHandler;
    bool resLoadDone() override { return resDoneCount >= resAllCount; }
    void StartLoadRes() override;
    void Destory() override;

    LoadResCache& LoadingCache() { return mLoadingCache; }
    // The batch callback: keeps the batch, fills the cache's name map, counts the load done.
    void ResBack(const std::shared_ptr<ResourceLocalRequest>& request);

    void UpResTotalCount() { ++resAllCount; }
    void UpResLoadDone() { ++resDoneCount; }
    InterfaceMgr& interfaces() { return mInterface; }

    void GetMoudleHandler(IT_Stage_GetMoudleHandler& r) { FindMoudleHandler(r); }
    void GetResCache(IT_Stage_GetResCahce& r) { r.mResource = &mLoadingCache; }
    // The stage keeps no progress queue; the task is not run.
    void AddTaskInterface(IT_Stage_AddProgressQueue& /*r*/) {}
    void ListInterfaceMethods(InterfaceMethodList& methods) override {
        StageBase::ListInterfaceMethods(methods);
        methods.AddGeneric<&NormalStageBase::GetMoudleHandler>();
        methods.Add<&NormalStageBase::GetResCache>();
        methods.Add<&NormalStageBase::AddTaskInterface>();
    }

    BOOST_DESCRIBE_CLASS(NormalStageBase, (StageBase), (), (), ())

protected:
    InterfaceMgr mInterface;
    LoadResCache mLoadingCache;
    int resAllCount = 0;
    int resDoneCount = 0;
};
