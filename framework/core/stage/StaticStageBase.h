#pragma once
// The stage that lives for the whole run: set up and started once at start-up, never stepped,
// quit or destroyed afterwards.

#include <boost/describe/class.hpp>

#include "framework/core/stage/StageBase.h"

class StaticStageBase : public StageBase {
public:
    using StageBase::StageBase;

    void Initialize() override { StageBase::Initialize(); }
    void Start() override { StageBase::Start(); }

    void GetMoudleHandler(ITS_Stage_GetStaticMoudleHandler& r) { FindMoudleHandler(r); }
    void ListInterfaceMethods(InterfaceMethodList& methods) override {
        StageBase::ListInterfaceMethods(methods);
        methods.AddGeneric<&StaticStageBase::GetMoudleHandler>();
    }

    BOOST_DESCRIBE_CLASS(StaticStageBase, (StageBase), (), (), ())
};

class NormalStageBase;

// A stage meant to show the loading of another one. It is neither a normal nor the static
// stage, so the stage manager never makes it current.
class LoadStageBase : public StageBase {
public:
    using StageBase::StageBase;

    void StartLoadStage(NormalStageBase* stage) {
        mLoadStage = stage;
        Start();
    }

    BOOST_DESCRIBE_CLASS(LoadStageBase, (StageBase), (), (), ())

protected:
    NormalStageBase* mLoadStage = nullptr;
};
