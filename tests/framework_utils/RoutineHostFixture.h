#pragma once
// A bare static stage whose routine host (MMonoCommon) answers MMonoCommon::instance(), for
// helpers that start routines on it; one frame has run before each test (1/64 s frames).

#include <boost/describe/class.hpp>
#include <memory>

#include "framework/core/frame/MMonoCommon.h"
#include "framework/core/request/Interface.h"
#include "framework/core/stage/StaticStageBase.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

class HostOnlyStage final : public StaticStageBase {
public:
    HostOnlyStage() : StaticStageBase("Static") {}
    BOOST_DESCRIBE_CLASS(HostOnlyStage, (StaticStageBase), (), (), ())
};

class RoutineHostTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Interface::Clear();
        mStage = std::make_unique<HostOnlyStage>();
        mStage->Constructed();
        mHost =
            static_cast<MMonoCommon*>(mStage->AddModuleHandler(std::make_unique<MMonoCommon>()));
        mHost->Initialize(mStage.get());
        Step();
    }
    void TearDown() override {
        mStage.reset();
        Interface::Clear();
        EngineTest::TearDown();
    }

    testing_support::LogCapture log;
    std::unique_ptr<HostOnlyStage> mStage;
    MMonoCommon* mHost = nullptr;
};
