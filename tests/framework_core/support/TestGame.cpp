/*
 * Implements a small game whose stages and modules write their life-cycle steps to Trace() around
 * the calls to their framework base classes. Tests read the order of these lines to see how
 * stages, modules and timer sets follow one another. TestGame registers its stages under string
 * keys while initialising and starts the first one by key in Start.
 */
#include "tests/framework_core/support/TestGame.h"

#include "engine/reflect/Reflect.h"
#include "framework/core/timer/TimeInterface.h"

CF_REFLECT(framework_test::ModuleA);
CF_REFLECT(framework_test::ModuleB);
CF_REFLECT(framework_test::DerivedModuleA);
CF_REFLECT(framework_test::GameStage);
CF_REFLECT(framework_test::OtherStage);
CF_REFLECT(framework_test::NamedOnlyStage);
CF_REFLECT(framework_test::TestStaticStage);
CF_REFLECT(framework_test::IT_Test_AskGameStage);

namespace framework_test {

void TraceModule::Initialize(StageBase* stage) {
    ModuleHandlerBase::Initialize(stage);
    // Kept as a copy, so that later notes, Destory included, need no access to the stage.
    mStageName = stage->stageType();
    Note("Initialize");
}

void TraceModule::Destory() {
    Note("Destory");
    ModuleHandlerBase::Destory();
}

void TraceModule::Note(const std::string& step) const {
    Trace().push_back(mStageName + "." + mName + "." + step);
}

void TraceStage::Initialize() {
    NormalStageBase::Initialize();
    Trace().push_back(mStageType + ".Initialize");
    AddModuleHandler(std::make_unique<ModuleA>());
    AddModuleHandler(std::make_unique<ModuleB>());
}

void TraceStage::Start() {
    // Written before the base call, so the stage's line comes ahead of whatever the base start
    // causes.
    Trace().push_back(mStageType + ".Start");
    NormalStageBase::Start();
    // The tick captures a copy of the name instead of the stage, so the callback never reads a
    // stage that may be gone.
    const std::string name = mStageType;
    TimeInterface::AddFrame([name](TimeTick&) { Trace().push_back(name + ".tick"); });
}

void TraceStage::Pause() {
    Trace().push_back(mStageType + ".Pause");
    NormalStageBase::Pause();
}

void TraceStage::Recover() {
    Trace().push_back(mStageType + ".Recover");
    NormalStageBase::Recover();
}

void TraceStage::Quit() {
    Trace().push_back(mStageType + ".Quit");
    NormalStageBase::Quit();
}

void TraceStage::Exit() {
    Trace().push_back(mStageType + ".Exit");
    NormalStageBase::Exit();
}

void TraceStage::Destory() {
    Trace().push_back(mStageType + ".Destory");
    NormalStageBase::Destory();
}

void TestStaticStage::Initialize() {
    StaticStageBase::Initialize();
    Trace().push_back("Static.Initialize");
    AddModuleHandler(std::make_unique<ModuleA>());
}

void TestStaticStage::Start() {
    Trace().push_back("Static.Start");
    StaticStageBase::Start();
    // Goes to the global timer set, not to that of the current stage, so it ticks independently of
    // stage switches.
    TimeInterface::AddFrameStatic([](TimeTick&) { Trace().push_back("global.tick"); });
}

void TestGame::Initialize() {
    GameManager::Initialize();
    Trace().push_back("TestGame.Initialize");
    AddService(eServiceTable::LocalResource);
    RegisterStage<GameStage>("Game");
    RegisterStage<OtherStage>("Other");
    AddStaticStage(std::make_unique<TestStaticStage>());
}

void TestGame::Start() {
    GameManager::Start();
    Trace().push_back("TestGame.Start");
    // The key must be one registered in Initialize, which therefore has to run first.
    StartStage("Game");
}

}  // namespace framework_test
