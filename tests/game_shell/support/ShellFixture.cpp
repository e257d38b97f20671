/*
 * Plays one or more runs of the game within a single test. SetUp opens the first run, Restart
 * closes the current one and opens the next, and TearDown closes the last before the shared state
 * is put back. The wall clock and the screen journal are members that the installed clock and
 * fakes refer to, so they carry across runs. Each run gets its own counting save container,
 * registered with the save manager.
 */
#include "tests/game_shell/support/ShellFixture.h"

#include <boost/describe/class.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Scene.h"
#include "framework/core/date/DateTime.h"
#include "game/data/save/GameSaveMgr.h"
#include "game/shell/stream/LS_FirstEnterGame.h"

namespace shell_testing {

// A save record that counts the saves of its container, which the game's save manager writes
// with every SaveAll.
class SaveCounterRecord : public GameSaveBase {
public:
    int mSaves = 0;
    void SaveBeforeEvent() override { ++mSaves; }
    BOOST_DESCRIBE_CLASS(SaveCounterRecord, (GameSaveBase), (mSaves), (), ())
};

}  // namespace shell_testing

CF_REFLECT(shell_testing::SaveCounterRecord);

namespace shell_testing {

void ShellFixture::SetUp() {
    GameTest::SetUp();
    wallClock_ = std::chrono::system_clock::time_point(kWallStart);
    DateTime::SetWallClock([this] { return wallClock_; });
    InstallFakeScreens(screens_);
    OpenRun();
}

void ShellFixture::TearDown() {
    // The run is closed first because CloseRun still needs the game.
    CloseRun();
    GameTest::TearDown();
    // The save manager was given a plain pointer to this container, so it is freed only after the
    // base teardown.
    counter_.reset();
    engine::Resources::UnloadAll();
    ScreenPorts::UseStandIns();
    // The installed clock captures this fixture and must not outlast it.
    DateTime::SetWallClock(nullptr);
    engine::Application::SetPaths({}, {});
}

void ShellFixture::OpenRun() {
    engine::Application::Reset();
    engine::Application::SetPaths(std::filesystem::path(CF_SOURCE_DIR) / "assets", dataFolder());
    // These are static and would otherwise carry a value from one run into the next.
    LS_FirstEnterGame::mEditorMapSection = -1;
    LS_FirstEnterGame::mEditorMapLevel = -1;
    LS_FirstEnterGame::mEditorPage = -1;
    audio_ = &game().audio();
    counter_ = std::make_unique<GameSaveContainer>("ShellTest_SaveCounter");
    counter_->RegisterSaveRecord<SaveCounterRecord>();
    counter_->Initialization();
    GameSaveMgr::Instance().AddGameSave(counter_.get());
}

void ShellFixture::CloseRun() {
    engine::Application::NotifyQuit();
    game().KeepStore();
}

void ShellFixture::StartGame() {
    engine::SceneManager::LoadScene("Game");
    Step();
}

void ShellFixture::Restart(std::chrono::seconds later) {
    CloseRun();
    NewRun();
    counter_.reset();
    engine::Resources::UnloadAll();
    EngineTest::SetUp();
    AdvanceWallClock(later);
    // Assigned in place, since the fakes installed in SetUp refer to this very object. It also
    // drops the ended run's callbacks and sets the selected tab back to None.
    screens_ = ScreenJournal{};
    OpenRun();
    StartGame();
}

int ShellFixture::saves() const {
    return counter_->GetOneSaveRecord<SaveCounterRecord>()->mSaves;
}

std::string ShellFixture::StoredSave() {
    return engine::PlayerPrefs::GetString(GameSC_GameSave::kSaveName);
}

}  // namespace shell_testing
