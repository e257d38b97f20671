#pragma once
// A stage that can be current; replaced by a switch, or paused onto the back stack by a push.
// Before it starts it waits for the loads it requested (resAllCount) to come back
// (resDoneCount); a stage that requests nothing starts on its next step.

#include <boost/describe/class.hpp>

#include "framework/core/request/InterfaceMgr.h"
#include "framework/core/stage/StageBase.h"

class NormalStageBase : public StageBase {
public:
    using StageBase::StageBase;

    ModuleHandlerBase* AddModuleHandler(std::unique_ptr<ModuleHandlerBase> handler) override;
    using StageBase::AddModuleHandler;
    bool resLoadDone() override { return resDoneCount >= resAllCount; }
    void Destory() override;

    void UpResTotalCount() { ++resAllCount; }
    void UpResLoadDone() { ++resDoneCount; }
    InterfaceMgr& interfaces() { return mInterface; }

    void GetMoudleHandler(IT_Stage_GetMoudleHandler& r) { FindMoudleHandler(r); }
    void ListInterfaceMethods(InterfaceMethodList& methods) override {
        StageBase::ListInterfaceMethods(methods);
        methods.AddGeneric<&NormalStageBase::GetMoudleHandler>();
    }

    BOOST_DESCRIBE_CLASS(NormalStageBase, (StageBase), (), (), ())

protected:
    InterfaceMgr mInterface;
    int resAllCount = 0;
    int resDoneCount = 0;
};
