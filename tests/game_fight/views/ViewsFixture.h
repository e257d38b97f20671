#pragma once
// A fresh engine and game (GameTest.h) whose resource root is the game's content pack, a module
// stand that answers the static stage's lookup with one global data module (with a sound manager
// over the recorded audio events), the log captured, and every asset and global shader
// value dropped between tests: the fight's view templates are the pack's own.

#include <memory>
#include <string>
#include <vector>

#include "game/data/global/MHGlobalData.h"
#include "tests/game_data/support/GameTest.h"
#include "tests/game_data/support/ModuleStand.h"
#include "tests/support/LogCapture.h"

namespace fight_testing {

class ViewsFixture : public game_data_testing::GameTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Steps whole frames until `seconds` of scaled time have passed (1/64 s each).
    void StepSeconds(double seconds);
    MHGlobalData& Global() { return *data_; }
    // The audio events played so far ("start <path>" lines).
    std::vector<std::string> Played();

    testing_support::LogCapture log_;

private:
    std::unique_ptr<MHGlobalData> data_;
    game_data_testing::ModuleStand modules_;
};

}  // namespace fight_testing
