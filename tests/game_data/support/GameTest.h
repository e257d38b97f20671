#pragma once
// A fresh engine on the 1/64 s clock (EngineTest) and a fresh game (FreshGame.h) for each test,
// the game's store in the test's scratch folder, "<scratch>/data/prefs.sqlite". Every fixture of
// the game's tests stands on it, or holds a FreshGame itself where it cannot.

#include <filesystem>
#include <optional>

#include "tests/game_data/support/FreshGame.h"
#include "tests/support/EngineTest.h"

namespace game_data_testing {

class GameTest : public testing_support::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Ends the run as the process would (its state dropped, the store closed unsaved) and starts
    // a new one on the same store.
    void NewRun();

    FreshGame& game() { return *game_; }
    // The test's own folder; "data" inside it holds the store.
    const std::filesystem::path& scratch() const { return scratch_; }
    std::filesystem::path dataFolder() const { return scratch_ / "data"; }

private:
    std::filesystem::path scratch_;
    std::optional<FreshGame> game_;
};

}  // namespace game_data_testing
