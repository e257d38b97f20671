#pragma once
// A fresh game (FreshGame.h) on the save fixture's store, with no save manager yet: the first
// GameSaveMgr::Instance() of a test is a new run's start.

#include <optional>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "game/data/save/GameSaveMgr.h"
#include "game/data/save/GameSave_Bagpack.h"
#include "game/data/save/GameSave_Common.h"
#include "tests/framework_core/save/SaveFixture.h"
#include "tests/game_data/support/FreshGame.h"

namespace game_data_testing {

class GameSaveFixture : public save_testing::SaveFixture {
protected:
    static constexpr const char* kKey = GameSC_GameSave::kSaveName;
    // The key the container keeps a damaged text under, at the fixture's fixed clock.
    static constexpr const char* kAside = "GameSC_GameSave.unreadable-20260304-050607";

    void SetUp() override {
        SaveFixture::SetUp();
        game_.emplace(File());
    }
    void TearDown() override {
        game_.reset();
        SaveFixture::TearDown();
    }

    // Stores a text as the save, and starts a new run that has not loaded it yet.
    void StoreAndRestart(const std::string& text) {
        engine::PlayerPrefs::SetString(kKey, text);
        ASSERT_TRUE(engine::PlayerPrefs::Save());
        NewRun();
    }
    // A new run of the game on the same store: what was not saved is gone.
    void NewRun() {
        game_.reset();
        game_.emplace(File());
    }

    static GameSave_Common& Common() { return *GameSave_Common::instance(); }
    static GameSave_Bagpack& Bag() { return *GameSave_Bagpack::instance(); }
    static std::string SaveText() { return GameSaveMgr::Instance().mGameSave->getSaveString(); }

    std::optional<FreshGame> game_;
};

}  // namespace game_data_testing
