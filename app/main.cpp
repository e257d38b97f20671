// chargeforge: opens the game in a window, or runs it headless (--headless, or when no display
// can be opened), until the window closes, the process is interrupted, or --frames / --seconds
// run out.

#include <csignal>
#include <cstdio>
#include <iostream>
#include <memory>
#include <random>
#include <thread>

#include "app/Options.h"
#include "engine/audio/AudioDevice.h"
#include "engine/backend/Backend.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/log/Debug.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Scene.h"
#include "game/data/check/GameContentCheck.h"

namespace {

constexpr int kTargetFrameRate = 60;
constexpr int kStatusEveryFrames = 600;

void RequestQuit(int) {
    engine::Application::Quit();
}

bool PrepareDataDir(const std::filesystem::path& dir) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) {
        std::cerr << "chargeforge: cannot use the data folder " << dir.string() << ": "
                  << error.message() << '\n';
        return false;
    }
    engine::Debug::OpenLogFile(dir / "chargeforge.log");
    // A store that cannot be opened has said why; the run goes on in memory and saves nothing.
    engine::PlayerPrefs::Open(dir / "prefs.sqlite");
    return true;
}

std::unique_ptr<engine::Backend> ChooseBackend(const Options& options) {
    if (options.screenshot) return engine::CreateOffscreenBackend();
    if (!options.headless) {
        if (auto window = engine::CreateWindowBackend("ChargeForge")) return window;
        engine::Debug::LogWarning("No display could be opened; running headless.");
    }
    return std::make_unique<engine::HeadlessBackend>();
}

bool RunIsOver(const Options& options) {
    if (engine::Application::quitRequested()) return true;
    if (options.frames && engine::Time::frameCount() >= *options.frames) return true;
    return options.seconds && engine::Time::unscaledTime() >= *options.seconds;
}

void PrintStatus() {
    std::printf("chargeforge: frame %d, %.1f s\n", engine::Time::frameCount(),
                static_cast<double>(engine::Time::unscaledTime()));
    std::fflush(stdout);
}

// Prints every fault of the content, one a line; 0 when there is none, else 1.
int CheckContent() {
    const std::vector<std::string> faults = GameContentCheck::CheckAll();
    for (const std::string& fault : faults) std::cout << fault << '\n';
    std::cout << "chargeforge: " << faults.size() << (faults.size() == 1 ? " fault" : " faults")
              << " in the content of " << engine::Application::dataPath() << '\n';
    return faults.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const ParsedOptions parsed = ParseOptions(argc, argv);
    if (!parsed.options) return parsed.exitCode;
    const Options& options = *parsed.options;
    if (!PrepareDataDir(options.dataDir)) return 1;

    engine::Application::SetPaths(options.assetsDir, options.dataDir);
    if (options.checkContent) return CheckContent();
    engine::Random::InitState(options.seed.value_or(std::random_device{}()));
    engine::Time::SetTargetFrameRate(kTargetFrameRate);
    std::signal(SIGINT, RequestQuit);
    std::signal(SIGTERM, RequestQuit);

    std::unique_ptr<engine::Backend> backend = ChooseBackend(options);
    if (!backend) return 1;
    const bool headless = backend->isHeadless();
    engine::Application::SetHeadless(headless);
    // A run without a window is silent too; sounds keep their time either way.
    if (!headless) engine::AudioDevice::Open();
    engine::PlayerLoop::SetHooks({[&] { backend->PollEvents(); }, [&] { backend->Render(); }});

    // The scene's objects arrive at the start of the first frame.
    if (options.scene) engine::SceneManager::LoadScene(*options.scene);

    auto manualClock = std::make_shared<engine::ManualClock>();
    const double frameSeconds = 1.0 / kTargetFrameRate;
    if (options.fast) engine::PlayerLoop::SetClock(manualClock);
    const engine::SteadyClock realClock;

    while (!RunIsOver(options)) {
        const double frameStart = realClock.Now();
        if (options.fast) manualClock->Advance(frameSeconds);
        engine::PlayerLoop::RunFrame();
        if (headless && engine::Time::frameCount() % kStatusEveryFrames == 0) PrintStatus();
        if (!options.fast) {
            const double left = frameSeconds - (realClock.Now() - frameStart);
            if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
        }
    }
    engine::Application::NotifyQuit();
    if (headless) PrintStatus();

    int exitCode = 0;
    if (options.screenshot && !backend->SaveScreenshot(*options.screenshot)) exitCode = 1;
    engine::PlayerLoop::Reset();
    engine::PlayerPrefs::Close();
    backend.reset();
    engine::AudioDevice::Close();
    engine::ShutDownPlatform();
    return exitCode;
}
