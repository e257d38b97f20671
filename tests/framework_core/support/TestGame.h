#pragma once
// A small game for the timeline tests: stages "Game" and "Other", a static stage, module
// handlers and a listener that write what happens to Trace().

#include <boost/describe/class.hpp>
#include <string>

#include "framework/core/event/EventMethods.h"
#include "framework/core/event/FrameworkEvents.h"
#include "framework/core/manager/GameManager.h"
#include "framework/core/stage/NormalStageBase.h"
#include "framework/core/stage/StaticStageBase.h"
#include "tests/framework_core/support/FrameworkTest.h"

namespace framework_test {

// "<stage>.<name>.<step>" for every life-cycle step.
class TraceModule : public ModuleHandlerBase {
public:
    explicit TraceModule(std::string name = "Module") : mName(std::move(name)) {}
    void Initialize(StageBase* stage) override;
    void Start() override { Note("Start"); }
    void Pause() override { Note("Pause"); }
    void Recover() override { Note("Recover"); }
    void Quit() override { Note("Quit"); }
    void Exit() override { Note("Exit"); }
    void Destory() override;

    BOOST_DESCRIBE_CLASS(TraceModule, (ModuleHandlerBase), (), (), ())

protected:
    void Note(const std::string& step) const;
    std::string mName;
    std::string mStageName;
};

class ModuleA : public TraceModule {
public:
    ModuleA() : TraceModule("A") {}
    BOOST_DESCRIBE_CLASS(ModuleA, (TraceModule), (), (), ())
};

class ModuleB : public TraceModule {
public:
    ModuleB() : TraceModule("B") {}
    BOOST_DESCRIBE_CLASS(ModuleB, (TraceModule), (), (), ())
};

class DerivedModuleA : public ModuleA {
public:
    BOOST_DESCRIBE_CLASS(DerivedModuleA, (ModuleA), (), (), ())
};

// A request only the "Game" stage class answers.
struct IT_Test_AskGameStage {
    std::string rAnswer;
};
BOOST_DESCRIBE_STRUCT(IT_Test_AskGameStage, (), ())

// Adds a ModuleA and a ModuleB; a per-frame tick on its timer set from Start.
class TraceStage : public NormalStageBase {
public:
    using NormalStageBase::NormalStageBase;
    void Initialize() override;
    void Start() override;
    void Update() override { Trace().push_back(mStageType + ".Update"); }
    void Pause() override;
    void Recover() override;
    void Quit() override;
    void Exit() override;
    void Destory() override;

    BOOST_DESCRIBE_CLASS(TraceStage, (NormalStageBase), (), (), ())
};

class GameStage final : public TraceStage {
public:
    GameStage() : TraceStage("Game") {}
    void Ask(IT_Test_AskGameStage& r) { r.rAnswer = "Game answers"; }
    void ListInterfaceMethods(InterfaceMethodList& methods) override {
        TraceStage::ListInterfaceMethods(methods);
        methods.Add<&GameStage::Ask>();
    }
    BOOST_DESCRIBE_CLASS(GameStage, (TraceStage), (), (), ())
};

class OtherStage final : public TraceStage {
public:
    OtherStage() : TraceStage("Other") {}
    BOOST_DESCRIBE_CLASS(OtherStage, (TraceStage), (), (), ())
};

// A class with only a constructor taking a name: not creatable by type.
class NamedOnlyStage final : public NormalStageBase {
public:
    explicit NamedOnlyStage(std::string name) : NormalStageBase(std::move(name)) {}
    BOOST_DESCRIBE_CLASS(NamedOnlyStage, (NormalStageBase), (), (), ())
};

// Adds a ModuleA; a per-frame tick on the global set from Start.
class TestStaticStage final : public StaticStageBase {
public:
    TestStaticStage() : StaticStageBase("Static") {}
    void Initialize() override;
    void Start() override;
    BOOST_DESCRIBE_CLASS(TestStaticStage, (StaticStageBase), (), (), ())
};

// "Switch:<last>-><next>", "Destory:<stage>", "Focus:<flag>", "Pause:<flag>" with a prefix.
class EventRecorder final : public IEventListener {
public:
    explicit EventRecorder(std::string prefix) : mPrefix(std::move(prefix)) {}
    void OnSwitch(Event_Stage_Switch& e) {
        Trace().push_back(mPrefix + "Switch:" + e.mLastStage + "->" + e.mNextStage);
    }
    void OnDestory(Event_Stage_Destory& e) { Trace().push_back(mPrefix + "Destory:" + e.mStage); }
    void OnFocus(Event_System_OnApplicationFocus& e) {
        Trace().push_back(mPrefix + "Focus:" + (e.isFocus ? "True" : "False"));
    }
    void OnPause(Event_System_OnApplicationPause& e) {
        Trace().push_back(mPrefix + "Pause:" + (e.isPuase ? "True" : "False"));
    }
    void ListEventMethods(EventMethodList& methods) override {
        methods.Add<&EventRecorder::OnSwitch>();
        methods.Add<&EventRecorder::OnDestory>();
        methods.Add<&EventRecorder::OnFocus>();
        methods.Add<&EventRecorder::OnPause>();
    }

private:
    std::string mPrefix;
};

class TestGame : public GameManager {
public:
    void Initialize() override;
    void Start() override;
};

}  // namespace framework_test
