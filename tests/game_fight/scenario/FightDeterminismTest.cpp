// Ten minutes of game time of the pack's machine fully placed, fighting a 6x6 page over and over:
// the same seed gives the same log of everything the fight did (sounds, hits, states), each line
// stamped with its frame, another seed another log, and the log's hash is pinned, so a change in
// the fight's order of effects fails loudly (game/README.md says how to pin it again); and from the
// third board on every board stands ready with as many live objects of the fight and fight routines
// as the one before (nothing piles up from board to board). The count is taken when the board's
// Ready ends (its first frame of Fighting), over the fight root's objects: at the start of Ready
// the last board's coins are still on their way to the counter, and the sound events' holders live
// as long as their sounds, both in numbers the draws decide. The one sound the log leaves out is
// the money counter's coin effect, which the design times by real time (a lock of real seconds,
// whose stamps outlive a run): it is no part of the game-time road.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/game_fight/scenario/PackFightLog.h"

namespace {

// The hash of the ten minutes' log at the fixture's seed.
constexpr const char* kPinnedLogHash = "f5bba843d8d0bc46";

using FightDeterminismTest = fight_testing::PackFightLog;

TEST_F(FightDeterminismTest, TheSameSeedFightsTheSameTenMinutes) {
    const Result first = Run(kSeed, kTenMinutes, {});
    // Boards were fought and won: hits landed and many boards got ready.
    ASSERT_GE(first.readies.size(), 6u);
    EXPECT_GT(std::count_if(
                  first.log.begin(), first.log.end(),
                  [](const std::string& line) { return line.find(" hp ") != std::string::npos; }),
              100);
    EXPECT_EQ(LogHash(first.log), kPinnedLogHash)
        << "the fight's log changed (" << first.log.size() << " lines); if the change of effects "
        << "is meant, pin the new hash and give the reason (game/README.md)";
    const Result again = Run(kSeed, kTenMinutes, {});
    EXPECT_EQ(again.log, first.log);
    EXPECT_EQ(again.readies, first.readies);
    for (std::size_t board = 3; board < first.readies.size(); ++board) {
        EXPECT_EQ(first.readies[board], first.readies[2]) << "board " << board;
    }
    EXPECT_NE(Run(kSeed + 1, kTenMinutes, {}).log, first.log);
}

}  // namespace
