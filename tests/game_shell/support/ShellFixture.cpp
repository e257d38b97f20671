#include "tests/game_shell/support/ShellFixture.h"

#include <boost/describe/class.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Scene.h"
#include "framework/core/date/DateTime.h"
#include "framework/core/request/Interface.h"
#include "game/data/drop/GameTool_DropOut.h"
#include "game/data/save/GameSaveMgr.h"
#include "game/shell/stream/LS_FirstEnterGame.h"
#include "platform/analytics/RecordingAnalytics.h"
#include "tests/support/ScratchFolder.h"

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

namespace {

constexpr unsigned kSeed = 20260304;

}  // namespace

void ShellFixture::SetUp() {
    EngineTest::SetUp();
    scratch_ = testing_support::ScratchFolder("game_shell");
    std::filesystem::create_directories(scratch_ / "data");
    wallClock_ = std::chrono::system_clock::time_point(kWallStart);
    DateTime::SetWallClock([this] { return wallClock_; });
    auto audio = std::make_unique<platform::RecordingAudioEvents>();
    audio_ = audio.get();
    platform::AudioEvents::Install(std::move(audio));
    platform::Analytics::Install(std::make_unique<platform::RecordingAnalytics>());
    InstallFakeScreens(screens_);
    OpenRun();
}

void ShellFixture::TearDown() {
    CloseRun();
    ScreenPorts::UseStandIns();
    platform::Analytics::Install(nullptr);
    platform::AudioEvents::Install(nullptr);
    DateTime::SetWallClock(nullptr);
    engine::Application::SetPaths({}, {});
    EngineTest::TearDown();
}

void ShellFixture::OpenRun() {
    engine::Application::Reset();
    engine::Application::SetPaths(std::filesystem::path(CF_SOURCE_DIR) / "assets",
                                  scratch_ / "data");
    Interface::Clear();
    GameTool_DropOut::Reset();
    LS_FirstEnterGame::mEditorMapSection = -1;
    LS_FirstEnterGame::mEditorMapLevel = -1;
    LS_FirstEnterGame::mEditorPage = -1;
    engine::Random::InitState(kSeed);
    ASSERT_TRUE(engine::PlayerPrefs::Open(scratch_ / "data" / "prefs.sqlite"));
    GameSaveMgr::ReleaseInstance();
    counter_ = std::make_unique<GameSaveContainer>("ShellTest_SaveCounter");
    counter_->RegisterSaveRecord<SaveCounterRecord>();
    counter_->Initialization();
    GameSaveMgr::Instance().AddGameSave(counter_.get());
}

void ShellFixture::CloseRun() {
    engine::Application::NotifyQuit();
    engine::PlayerLoop::Reset();
    GameSaveMgr::ReleaseInstance();
    counter_.reset();
    engine::PlayerPrefs::Save();
    engine::PlayerPrefs::Close();
    Interface::Clear();
    engine::Resources::UnloadAll();
}

void ShellFixture::StartGame() {
    engine::SceneManager::LoadScene("Game");
    Step();
}

void ShellFixture::Restart(std::chrono::seconds later) {
    CloseRun();
    EngineTest::SetUp();
    AdvanceWallClock(later);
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
