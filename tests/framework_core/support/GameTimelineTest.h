#pragma once
// Runs the test game under the engine's frame loop: a launcher object is created (the game's
// start-up runs), and Step(n) plays frames. Two recorders listen: one on the global bus from
// the start, one that tests put on a stage's bus.

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "framework/core/event/EventInterface.h"
#include "tests/framework_core/support/TestGame.h"
#include "tests/framework_core/support/TestLauncher.h"

namespace framework_test {

class GameTimelineTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        TestLauncher::Factory() = [] { return std::make_unique<TestGame>(); };
        launcher = engine::GameObject::Create("Launcher")->AddComponent<TestLauncher>();
        EventInterface::RegistEventListenerGlobal(&globalRecorder);
    }

    // The trace since the last call.
    std::vector<std::string> TakeTrace() {
        std::vector<std::string> taken = std::move(Trace());
        Trace().clear();
        return taken;
    }

    GameManager& game() const { return launcher->manager(); }
    StatgeManager& stages() const { return game().stageManager(); }

    TestLauncher* launcher = nullptr;
    EventRecorder globalRecorder{"global:"};
    EventRecorder stageRecorder{"stage:"};
};

}  // namespace framework_test
