/*
 * Nests the game's life inside the engine's: it is made after the engine's set-up and ended before
 * the engine's tear-down.
 */
#include "tests/game_data/support/GameTest.h"

#include "tests/support/ScratchFolder.h"

namespace game_data_testing {

void GameTest::SetUp() {
    EngineTest::SetUp();
    scratch_ = testing_support::ScratchFolder("game_tests");
    // The folder has to exist before the store opens in it.
    std::filesystem::create_directories(dataFolder());
    game_.emplace(dataFolder() / "prefs.sqlite");
}

void GameTest::TearDown() {
    game_.reset();
    EngineTest::TearDown();
}

void GameTest::NewRun() {
    game_.reset();
    game_.emplace(dataFolder() / "prefs.sqlite");
}

}  // namespace game_data_testing
