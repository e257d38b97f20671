#pragma once
// Every process-wide state the game's layers own, fresh for one run of a test and put back when
// the run ends, so no test sees what another left and the order the tests run in does not
// matter:
//   - the request registry, empty (a fixture registers its stands after making the FreshGame)
//   - no save manager yet: the first GameSaveMgr::Instance() is a new run's start
//   - the drop pools and limits at their start values
//   - the preference store open on `prefsFile`, a scratch file (nothing from an earlier store
//     stays in memory)
//   - recording audio events and analytics installed (audio(), analytics())
//   - the shared random generators seeded with `seed`
//   - no cooldown stamps (Ex::isLocked), so a lock of an earlier run cannot hold in this one
// When it goes, the player loop is reset first (the scene's objects and routines go while the
// game's state they may touch is still there), then all of the above; the store is closed
// without saving, unless KeepStore() was called (a run that quits saves it last). Hold one in a
// std::optional, made in SetUp after the engine's fresh start and reset in TearDown before the
// engine's teardown:
//
//   game_.emplace(scratch / "prefs.sqlite");
//   ...
//   game_.reset();

#include <cstdint>
#include <filesystem>

#include "platform/analytics/RecordingAnalytics.h"
#include "platform/audio/RecordingAudioEvents.h"

namespace game_data_testing {

class FreshGame {
public:
    static constexpr std::uint32_t kSeed = 20260304;

    explicit FreshGame(const std::filesystem::path& prefsFile, std::uint32_t seed = kSeed);
    ~FreshGame();
    FreshGame(const FreshGame&) = delete;
    FreshGame& operator=(const FreshGame&) = delete;

    // The store is saved before it closes at the end, as a quitting game leaves it.
    void KeepStore() { keepStore_ = true; }

    platform::RecordingAudioEvents& audio() const { return *audio_; }
    platform::RecordingAnalytics& analytics() const { return *analytics_; }

private:
    platform::RecordingAudioEvents* audio_ = nullptr;
    platform::RecordingAnalytics* analytics_ = nullptr;
    bool keepStore_ = false;
};

}  // namespace game_data_testing
