// Ten minutes of game time of the pack's machine fully placed, fighting a 6x6 page over and over:
// the same seed gives the same log of everything the fight did (sounds, hits, states), another
// seed another log; and from the third board on every board stands ready with as many live
// objects of the fight and fight routines as the one before (nothing piles up from board to
// board). The count is taken when the board's Ready ends (its first frame of Fighting), over the
// fight root's objects: at the start of Ready the last board's coins are still on their way to
// the counter, and the sound events' holders live as long as their sounds, both in numbers the
// draws decide. The one sound the log leaves out is the money counter's coin effect, which the
// design times by real time (a lock of real seconds, whose stamps outlive a run): it is no part
// of the game-time road.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/data/adapters/sound/SoundConst.h"
#include "game/fight/board/uiFightEnemyZone.h"
#include "tests/game_fight/scenario/StrikeStage.h"

namespace {

using Lines = std::vector<std::string>;
using State = ehookFightProcess;

constexpr int kTenMinutes = 10 * 60 * 64;  // frames of 1/64 s

int CountObjects(const engine::Transform& transform) {
    int count = 1;
    for (int i = 0; i < transform.childCount(); ++i) count += CountObjects(*transform.GetChild(i));
    return count;
}

class FightDeterminismTest : public strike_testing::StrikeStage {
protected:
    struct Result {
        Lines log;
        // "<objects> objects, <routines> routines" at the end of each Ready
        std::vector<std::string> readies;
    };

    // One run from a fresh start with `seed`.
    Result Run(std::uint32_t seed) {
        Restart();
        UsePackMachineStage({{0, 0}, {2, 1}, {4, 2}, {1, 3}, {3, 4}, {5, 5}, {2, 5}, {5, 0}},
                            100.0f);
        engine::Random::InitState(seed);
        Launch();
        Play(kSection, kLevel, 0);
        Result result;
        std::vector<int> hp;
        State state = process().fightSign();
        for (int frame = 0; frame < kTenMinutes; ++frame) {
            Step();
            LogHits(hp);
            if (process().fightSign() != state && process().fightSign() == State::Fighting)
                result.readies.push_back(Census());
            state = process().fightSign();
        }
        result.log = journal_.Take();
        std::erase_if(result.log, [](const std::string& line) {
            return line.ends_with(std::string("sound ") + SoundConst::Main_Coin_Collect);
        });
        return result;
    }

    // A line per enemy whose hit points changed: "hp <cell> <hit points>".
    void LogHits(std::vector<int>& hp) {
        const EnemyUnits& enemies = board().EnemyList();
        if (hp.size() != enemies.size()) hp.assign(enemies.size(), -1);
        for (std::size_t i = 0; i < enemies.size(); ++i) {
            if (enemies[i]->mHp == hp[i]) continue;
            hp[i] = enemies[i]->mHp;
            journal_.Note("hp " + enemies[i]->mPos.ToString() + " " + std::to_string(hp[i]));
        }
    }

    std::string Census() const {
        return std::to_string(CountObjects(*fightRoot_->transform())) + " objects, " +
               std::to_string(process().fightCoroutines().size()) + " routines";
    }
};

TEST_F(FightDeterminismTest, TheSameSeedFightsTheSameTenMinutes) {
    const Result first = Run(kSeed);
    // Boards were fought and won: hits landed and many boards got ready.
    ASSERT_GE(first.readies.size(), 6u);
    EXPECT_GT(std::count_if(
                  first.log.begin(), first.log.end(),
                  [](const std::string& line) { return line.find(" hp ") != std::string::npos; }),
              100);
    const Result again = Run(kSeed);
    EXPECT_EQ(again.log, first.log);
    EXPECT_EQ(again.readies, first.readies);
    for (std::size_t board = 3; board < first.readies.size(); ++board) {
        EXPECT_EQ(first.readies[board], first.readies[2]) << "board " << board;
    }
    EXPECT_NE(Run(kSeed + 1).log, first.log);
}

}  // namespace
