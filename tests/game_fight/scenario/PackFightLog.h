#pragma once
// Runs of the pack's machine fully placed (PackMachineScene on eight cells, 100 hit points a
// level) fighting a 6x6 page over and over from a fresh start, with the log of everything the
// fight did (the stage journal: sounds, analytics, messages, events, saves, states) and a line
// per enemy whose hit points changed ("hp <cell> <hit points>"), each stamped with its frame, and
// a census at the end of each board's Ready: "<objects> objects, <routines> routines" over the
// fight root's objects and the fight's routines. The money counter's coin sound is left out of
// the log: the design times it by real time (a lock of real seconds whose stamps outlive a run),
// so it is no part of the game-time road.
//
//   const PackFightLog::Result first = Run(kSeed, kTenMinutes, {});
//   const PackFightLog::Result headless = Run(kSeed, kTenMinutes, {.headless = true});
//   EXPECT_EQ(headless.log, first.log);

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/game_fight/scenario/StrikeStage.h"

namespace fight_testing {

class PackFightLog : public StrikeStage {
protected:
    using Lines = std::vector<std::string>;

    static constexpr int kMinute = 60 * 64;  // frames of 1/64 s
    static constexpr int kTenMinutes = 10 * kMinute;

    struct Result {
        Lines log;
        std::vector<std::string> readies;
    };
    struct Mode {
        // Application::SetHeadless for the run: what only the picture needs is skipped.
        bool headless = false;
        // Called after Launch, before the level is played: a camera bound, a backend's hook set.
        std::function<void()> afterLaunch;
    };

    // One run of `frames` frames from a fresh start with the game's generator seeded `seed`.
    Result Run(std::uint32_t seed, int frames, const Mode& mode);

    // FNV-1a (64 bits) of the lines, each ended by a line feed, in hex: the same on every build.
    static std::string LogHash(const Lines& log);

private:
    void LogHits(std::vector<int>& hp);
    std::string Census() const;
};

}  // namespace fight_testing
