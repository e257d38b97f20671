/*
 * Gives a test run clean process-wide state by clearing it both when the object is made and when
 * it goes, so leftovers of code that ran without a FreshGame are removed too. The recorders are
 * handed to the platform layer, and raw pointers to them are kept for the accessors.
 */
#include "tests/game_data/support/FreshGame.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Random.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/core/ex/Ex.h"
#include "framework/core/request/Interface.h"
#include "game/data/drop/GameTool_DropOut.h"
#include "game/data/save/GameSaveMgr.h"

namespace game_data_testing {

namespace {

// What a run starts with and ends with alike.
void ClearGameState() {
    GameSaveMgr::ReleaseInstance();
    GameTool_DropOut::Reset();
    Interface::Clear();
    Ex::ForgetStamps();
}

}  // namespace

FreshGame::FreshGame(const std::filesystem::path& prefsFile, std::uint32_t seed) {
    ClearGameState();
    engine::PlayerPrefs::Close();
    EXPECT_TRUE(engine::PlayerPrefs::Open(prefsFile)) << prefsFile;
    auto audio = std::make_unique<platform::RecordingAudioEvents>();
    // The pointer is read before the move below leaves `audio` null.
    audio_ = audio.get();
    platform::AudioEvents::Install(std::move(audio));
    auto analytics = std::make_unique<platform::RecordingAnalytics>();
    analytics_ = analytics.get();
    platform::Analytics::Install(std::move(analytics));
    engine::Random::InitState(seed);
    engine::PresentationRandom::InitState(seed);
}

FreshGame::~FreshGame() {
    engine::PlayerLoop::Reset();
    ClearGameState();
    // A kept store has to be saved before Close() at the end.
    if (keepStore_) engine::PlayerPrefs::Save();
    platform::Analytics::Install(nullptr);
    platform::AudioEvents::Install(nullptr);
    engine::PlayerPrefs::Close();
}

}  // namespace game_data_testing
