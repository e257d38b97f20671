#include "app/GameRun.h"

#include <atomic>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/DataFolderLock.h"
#include "app/EditorMapStore.h"
#include "engine/audio/AudioDevice.h"
#include "engine/backend/Backend.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/log/Debug.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Scene.h"
#include "game/data/check/GameContentCheck.h"
#include "game/data/map/GameTool_MapEditor.h"
#include "game/screens/dev/DeveloperPanels.h"
#include "game/shell/launch/GameStatus.h"
#include "game/shell/stream/EditorTestPlay.h"

namespace {

constexpr int kTargetFrameRate = 60;
constexpr const char* kGameScene = "Game";
constexpr int kStatusEveryFrames = 600;
constexpr int kExitSaveLost = 3;

// Written by the signal handler, read between frames: nothing else is safe in a handler.
std::atomic<bool> quitSignalled{false};
static_assert(std::atomic<bool>::is_always_lock_free);

void NoteQuitSignal(int) {
    quitSignalled.store(true, std::memory_order_relaxed);
}

bool CreateDataDir(const std::filesystem::path& dir) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (!error) return true;
    std::cerr << "chargeforge: cannot use the data folder " << dir.string() << ": "
              << error.message() << '\n';
    return false;
}

// The log and the store of a folder this run holds the lock of.
void OpenDataDir(const std::filesystem::path& dir) {
    engine::Debug::OpenLogFile(dir / "chargeforge.log");
    // A store that cannot be opened has said why; the run goes on in memory and saves nothing.
    engine::PlayerPrefs::Open(dir / "prefs.sqlite");
}

std::unique_ptr<engine::Backend> ChooseBackend(const Options& options) {
    if (options.screenshot) return engine::CreateOffscreenBackend();
    if (!options.headless) {
        if (auto window = engine::CreateWindowBackend("ChargeForge")) return window;
        engine::Debug::LogWarning("No display could be opened; running headless.");
    }
    return std::make_unique<engine::HeadlessBackend>();
}

// Tells the marks the replayed session has reached; true once every step and mark is behind.
bool ReachMarks(const Options& options, std::size_t& nextMark) {
    const engine::InputSession& session = *options.input;
    const std::size_t played = session.script.framesPolled();
    while (nextMark < session.marks.size() && session.marks[nextMark].frame <= played) {
        if (options.onMark) options.onMark(session.marks[nextMark].name);
        ++nextMark;
    }
    return session.script.finished() && nextMark == session.marks.size();
}

// True from the frame on which the run reaches the end it was given (--frames, --seconds) or the
// game asks to quit: known while the frame still runs.
bool RunReachedItsEnd(const Options& options) {
    if (engine::Application::quitRequested()) return true;
    if (options.frames && engine::Time::frameCount() >= *options.frames) return true;
    return options.seconds && engine::Time::timeAsDouble() >= *options.seconds;
}

bool RunIsOver(const Options& options, bool sessionOver) {
    if (quitSignalled.load(std::memory_order_relaxed)) engine::Application::Quit();
    return sessionOver || RunReachedItsEnd(options);
}

// The frame, the seconds and what the game says of itself.
void PrintStatus() {
    const std::string game = GameStatus::Line();
    std::printf("chargeforge: frame %d, %.1f s%s%s\n", engine::Time::frameCount(),
                engine::Time::timeAsDouble(), game.empty() ? "" : ", ", game.c_str());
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

int RunGame(const Options& options) {
    engine::Application::SetPaths(options.assetsDir, options.dataDir);
    // A check reads the content only: no data folder, log or store of the player's is made, and
    // no lock is taken, so it may run beside a game.
    if (options.checkContent) return CheckContent();
    if (!CreateDataDir(options.dataDir)) return 1;
    // Before anything in the folder is opened: a second game would overwrite the first's saves.
    const std::optional<DataFolderLock> lock = DataFolderLock::Take(options.dataDir);
    if (!lock) return 1;
    OpenDataDir(options.dataDir);
    const std::uint32_t seed = options.seed.value_or(std::random_device{}());
    engine::Random::InitState(seed);
    engine::PresentationRandom::InitState(seed);
    engine::Time::SetTargetFrameRate(kTargetFrameRate);
    quitSignalled = false;
    std::signal(SIGINT, NoteQuitSignal);
    std::signal(SIGTERM, NoteQuitSignal);

    std::unique_ptr<engine::Backend> backend = ChooseBackend(options);
    if (!backend) return 1;
    const bool headless = backend->isHeadless();
    engine::Application::SetHeadless(headless);
    // Only a window is heard: a run without one (a screenshot too: a picture needs no sound) is
    // silent, and sounds keep their time either way. The sound library loads beside the first
    // frame, and the device opens once that frame is shown (or at its first sound, should one
    // come sooner): the first picture does not wait for either.
    bool openSoundAfterFrame = !headless && !options.screenshot;
    if (openSoundAfterFrame) engine::AudioDevice::BeginOpen();
    // A screenshot keeps only the last frame's picture: every frame runs whole, presentation
    // included (the backend is not headless), and only the backend's draw waits for the frame the
    // run ends on (drawing reads the scene and changes nothing of it). A run that ends in a way
    // no frame can foresee (a signal, the end of a replayed session) is drawn once after it, as
    // its last frame left the scene.
    bool pictureOfLastFrame = false;
    engine::PlayerLoop::SetHooks({[&] { backend->PollEvents(); },
                                  [&] {
                                      pictureOfLastFrame = RunReachedItsEnd(options);
                                      if (!options.screenshot || pictureOfLastFrame) {
                                          backend->Render();
                                      }
                                  }});

    // Only the editor writes content; the game and the other scenes leave it alone.
    if (options.editor) {
        GameTool_MapEditor::InstallAssetStore(std::make_unique<EditorMapStore>(options.assetsDir));
        EditorTestPlay::Install();
    }
    DeveloperPanels::Enable(options.developer);
    // The scene's objects arrive at the start of the first frame; the game's own scene unless
    // another was asked for.
    engine::SceneManager::LoadScene(options.scene.value_or(kGameScene));

    auto manualClock = std::make_shared<engine::ManualClock>();
    const double frameSeconds = 1.0 / kTargetFrameRate;
    if (options.fast) engine::PlayerLoop::SetClock(manualClock);
    const engine::SteadyClock realClock;

    // A replayed session is the run's input, whatever the backend.
    if (options.input) engine::ScriptedInput::Install(&options.input->script);
    std::size_t nextMark = 0;
    bool sessionOver = options.input && ReachMarks(options, nextMark);

    bool statusOfLastFrame = false;  // printed: the end then says nothing new
    while (!RunIsOver(options, sessionOver)) {
        const double frameStart = realClock.Now();
        if (options.fast) manualClock->Advance(frameSeconds);
        engine::PlayerLoop::RunFrame();
        if (openSoundAfterFrame) {
            openSoundAfterFrame = false;
            engine::AudioDevice::Open();
        }
        if (options.afterFrame) options.afterFrame();
        statusOfLastFrame = headless && engine::Time::frameCount() % kStatusEveryFrames == 0;
        if (statusOfLastFrame) PrintStatus();
        if (options.input) sessionOver = ReachMarks(options, nextMark);
        if (!options.fast) {
            const double left = frameSeconds - (realClock.Now() - frameStart);
            if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
        }
    }
    if (options.screenshot && !pictureOfLastFrame) backend->Render();
    engine::Application::NotifyQuit();
    engine::ScriptedInput::Install(nullptr);
    if (headless && !statusOfLastFrame) PrintStatus();

    int exitCode = engine::Application::exitCode();
    if (options.screenshot && !backend->SaveScreenshot(*options.screenshot)) exitCode = 1;
    engine::PlayerLoop::Reset();
    // Everything pending (a game save that failed during the run too) is written here, or lost:
    // a loss is the run's last word.
    if (!engine::PlayerPrefs::Save()) {
        engine::Debug::LogError(
            "chargeforge: the last save did not reach the disk; the progress since the last "
            "stored save is lost");
        if (exitCode == 0) exitCode = kExitSaveLost;
    }
    engine::PlayerPrefs::Close();
    GameTool_MapEditor::InstallAssetStore(nullptr);
    backend.reset();
    engine::AudioDevice::Close();
    engine::ShutDownPlatform();
    return exitCode;
}
