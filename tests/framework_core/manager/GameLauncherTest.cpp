#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "framework/core/manager/GameLauncher.h"
#include "framework/core/timer/TimeMgr.h"
#include "tests/framework_core/resource/BundleFixture.h"
#include "tests/framework_core/support/FrameworkTest.h"

namespace framework_test {
namespace {

using Lines = std::vector<std::string>;

class GameLauncherTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        TimeMgr::Reset();
        Step();
        launcher = engine::GameObject::Create("Launcher")->AddComponent<GameLauncher>();
    }
    void TearDown() override {
        TimeMgr::Reset();
        FrameworkTest::TearDown();
    }
    static bool CubeExists() { return engine::GameObject::Find("Cube") != nullptr; }
    int Count(const std::string& prefix) const {
        const Lines errors = log.errors();
        return static_cast<int>(std::count_if(
            errors.begin(), errors.end(), [&](const auto& e) { return e.starts_with(prefix); }));
    }

    GameLauncher* launcher = nullptr;
};

TEST_F(GameLauncherTest, ItsPipeRunsHeadlessPastTheBarrierAndMakesTheCube) {
    NamedStage probe("Probe");
    launcher->manager().AddSiResource(std::make_shared<SIResourceInterface>(&probe));
    EXPECT_EQ(launcher->testStage().stageType(), "test");

    Step();  // Start: the pipe is built and started, its layout listed
    // Lane 0 has columns 0 to 4 once the barrier is spread to it; lane 1 has 0 to 6.
    EXPECT_EQ(Count("x:"), 12);
    EXPECT_EQ(Count("x:4y:0 has:True"), 1);
    EXPECT_EQ(launcher->pipe().state(), eGeneralPhase::Start);

    // 1/64 s frames: lane 1 runs 0.5 s and 2.5 s of timers, both lanes pass the barrier in the
    // frame after its last arrival, and lane 1's method runs two frames later.
    int cubeAt = 0;
    int infoAt = 0;
    for (int frame = 2; frame <= 200 && launcher->pipe().state() != eGeneralPhase::Dead; ++frame) {
        Step();
        if (!cubeAt && CubeExists()) cubeAt = frame;
        if (!infoAt && Count("AllCollection:Probe") > 0) infoAt = frame;
    }
    EXPECT_EQ(cubeAt, 196);
    EXPECT_EQ(launcher->pipe().state(), eGeneralPhase::Dead);
    // About 3 s after the start the manager's contents are listed: one live interface.
    EXPECT_GE(infoAt, 190);
    EXPECT_LE(infoAt, 194);
    EXPECT_EQ(Count("AllResource:"), 0);
}

}  // namespace
}  // namespace framework_test
