// How a run ends: each normal quit saves the preference store after the quit hooks ran, and
// --seconds counts game time. The run goes in a forked child; the parent, a new process for the
// store, opens it afterwards and reads what the child left.

#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "app/GameRun.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "tests/support/ScratchFolder.h"

namespace {

using engine::PlayerPrefs;
using engine::Time;

enum class QuitPath { None, WindowClosed, Interrupt, Terminate, ApplicationQuit };

constexpr int kQuitInFrame = 3;

struct QuitPlan {
    QuitPath path = QuitPath::None;
    float timeScale = 1.0f;
};

// Changes a setting in frame 3 and quits by its plan's path there; its quit and destroy hooks
// change settings of their own.
class Quitter : public engine::MonoBehaviour {
public:
    QuitPlan plan;

protected:
    void Awake() override { Time::SetTimeScale(plan.timeScale); }
    void Update() override {
        if (Time::frameCount() != kQuitInFrame) return;
        PlayerPrefs::SetString("volume", "0.25");
        switch (plan.path) {
            case QuitPath::WindowClosed: {
                SDL_Event close{};
                close.type = SDL_QUIT;
                SDL_PushEvent(&close);
                break;
            }
            case QuitPath::Interrupt:
                std::raise(SIGINT);
                break;
            case QuitPath::Terminate:
                std::raise(SIGTERM);
                break;
            case QuitPath::ApplicationQuit:
                engine::Application::Quit();
                break;
            case QuitPath::None:
                break;
        }
    }
    void OnApplicationQuit() override { PlayerPrefs::SetInt("quitFrame", Time::frameCount()); }
    void OnDestroy() override { PlayerPrefs::SetInt("destroyed", 1); }
};

class RunEnd : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = testing_support::ScratchFolder("app_tests");
        std::filesystem::create_directories(folder_);
    }

    // Runs the game in a child with `quitter` in its scene; the child's exit code, or -1.
    int RunChild(Options options, const QuitPlan& plan) {
        options.dataDir = folder_;
        options.assetsDir = folder_;
        const pid_t child = fork();
        if (child == 0) {
            // Awake runs at once: the plan is there before it.
            engine::GameObject* holder = engine::GameObject::Create("quitter");
            holder->SetActive(false);
            holder->AddComponent<Quitter>()->plan = plan;
            holder->SetActive(true);
            _exit(RunGame(options));
        }
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
        return WEXITSTATUS(status);
    }

    void OpenStore() const { ASSERT_TRUE(PlayerPrefs::Open(folder_ / "prefs.sqlite")); }
    void TearDown() override { PlayerPrefs::Close(); }

    std::filesystem::path folder_;
};

// A bound on the run for a quit that does not work: the run then ends by its frame count.
Options Bounded(bool headless) {
    Options options;
    options.headless = headless;
    options.fast = true;
    options.frames = 120;
    return options;
}

std::string NameOf(const testing::TestParamInfo<QuitPath>& info) {
    constexpr const char* kNames[] = {"None", "WindowClosed", "Interrupt", "Terminate",
                                      "ApplicationQuit"};
    return kNames[static_cast<int>(info.param)];
}

class QuitSaves : public RunEnd, public ::testing::WithParamInterface<QuitPath> {};

TEST_P(QuitSaves, TheSettingsChangedByTheRunAndItsQuitHooks) {
    const bool closesAWindow = GetParam() == QuitPath::WindowClosed;
    ASSERT_EQ(RunChild(Bounded(!closesAWindow), {.path = GetParam()}), 0);
    OpenStore();
    EXPECT_EQ(PlayerPrefs::GetString("volume"), "0.25");
    // Every way ends the run before the next frame's time: the close button is read from the
    // next frame's events, which come before its time moves on.
    EXPECT_EQ(PlayerPrefs::GetInt("quitFrame"), kQuitInFrame);
    EXPECT_EQ(PlayerPrefs::GetInt("destroyed"), 1);
}

INSTANTIATE_TEST_SUITE_P(EachWay, QuitSaves,
                         testing::Values(QuitPath::WindowClosed, QuitPath::Interrupt,
                                         QuitPath::Terminate, QuitPath::ApplicationQuit),
                         NameOf);

TEST_F(RunEnd, SecondsCountGameTime) {
    Options options = Bounded(true);
    options.seconds = 1.0;
    ASSERT_EQ(RunChild(options, {.path = QuitPath::None, .timeScale = 2.0f}), 0);
    OpenStore();
    // 30 frames of 1/60 s at twice the speed make one second of game time.
    EXPECT_EQ(PlayerPrefs::GetInt("quitFrame"), 30);
}

}  // namespace
