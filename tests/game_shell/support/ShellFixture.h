#pragma once
// The game itself over the content pack, frame by frame: a fresh game (GameTest.h: a scratch
// preference store, recording audio and analytics, the seed), the screens' fakes
// (FakeScreens.h) and a scripted local wall clock. StartGame loads the game's scene (Scenes/Game)
// and plays its first frame, in which the launcher wakes and the start-up runs; Restart ends the
// run as a quit does (the store saved and closed) and starts a new one on the same store, later on
// the wall clock if asked. SaveAlls are counted.

#include <chrono>
#include <memory>

#include "framework/core/save/GameSaveContainer.h"
#include "game/data/save/GameSave_Bagpack.h"
#include "game/data/save/GameSave_Common.h"
#include "platform/audio/RecordingAudioEvents.h"
#include "tests/game_data/support/GameTest.h"
#include "tests/game_shell/support/FakeScreens.h"
#include "tests/support/LogCapture.h"

namespace shell_testing {

class ShellFixture : public game_data_testing::GameTest {
protected:
    // 2026-03-04 05:06:07 UTC, the wall clock at the start of each test.
    static constexpr std::chrono::seconds kWallStart{1772600767};

    void SetUp() override;
    void TearDown() override;

    void StartGame();
    void Restart(std::chrono::seconds later = std::chrono::seconds(0));
    void AdvanceWallClock(std::chrono::seconds seconds) { wallClock_ += seconds; }
    // The SaveAlls since the run started.
    int saves() const;
    // The stored save text.
    static std::string StoredSave();

    static GameSave_Common& Common() { return *GameSave_Common::instance(); }
    static GameSave_Bagpack& Bag() { return *GameSave_Bagpack::instance(); }

    ScreenJournal screens_;
    testing_support::LogCapture log_;
    platform::RecordingAudioEvents* audio_ = nullptr;
    std::chrono::system_clock::time_point wallClock_;

private:
    void OpenRun();
    void CloseRun();

    std::unique_ptr<GameSaveContainer> counter_;
};

}  // namespace shell_testing
