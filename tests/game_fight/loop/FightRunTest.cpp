// The fight root template of the content pack, run headless on a test stage from a new player's
// start: boards are fought (enemies die as killing hits leave them, after a time the test draws
// from its seed) and won, the experience of level 1-1 fills, a challenge is won and the run moves
// on to 1-2, and the save grows. The same seed gives the same journal; an offscreen picture of a
// frame shows the room and the enemies.

#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/math/Color32.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/data/global/MHGlobalData.h"
#include "game/data/save/GameSaveMgr.h"
#include "game/fight/board/enemy/LREnemy.h"
#include "tests/engine/render/OffscreenPicture.h"
#include "tests/game_fight/support/FightStageFixture.h"

namespace {

using Lines = std::vector<std::string>;
using State = ehookFightProcess;

class FightRunTest : public fight_testing::FightStageFixture {
protected:
    // Plays `boards` boards from a new player's start (the level-1 reward, as the first entry
    // grants it, fills the bag and the drop pools); once the experience of 1-1 is full the next
    // board is a challenge. The enemies die one after the other, each after a number of frames
    // drawn from `seed`. After every win the journal gets "stored <items> money <money>" and
    // stored_ the stored save's item count. Returns the journal.
    Lines Run(std::uint32_t seed, int boards) {
        engine::Random::InitState(seed);
        std::mt19937 killer(seed);
        std::uniform_int_distribution<int> frames(16, 200);
        Launch();
        MHGlobalData::instance()->mLevelReward->AppendReward(1, 1);
        Play(1, 1, 0);
        for (int board = 0; board < boards; ++board) {
            if (StepUntil(State::Fighting, 400) < 0) {
                ADD_FAILURE() << "board " << board << " never fights";
                break;
            }
            const RunLevelTray& run = process().runLevelTray();
            journal_.Note("board " + std::to_string(run.mSection) + "-" +
                          std::to_string(run.mLevel) + " enemies " +
                          std::to_string(this->board().aliveList().size()) +
                          (process().IsCDMode() ? " challenge" : ""));
            while (process().fightSign() == State::Fighting) {
                if (this->board().aliveList().empty()) {
                    Step();
                    continue;
                }
                Step(frames(killer));
                Kill(this->board().aliveList().front());
            }
            stored_.push_back(StoredItems());
            journal_.Note("stored " + std::to_string(stored_.back()) + " money " +
                          std::to_string(Common().GetMoney()));
            if (Farthest().mExps >= 300 && Farthest().mMaxLevel == 1) {
                StepUntil(State::Fighting, 400);
                process().HandleBreakChallengeReset();
            }
        }
        return journal_.Take();
    }

    // The weapons and skills of the stored save.
    static std::size_t StoredItems() {
        const std::string text = engine::PlayerPrefs::GetString(GameSC_GameSave::kSaveName, "");
        if (text.empty()) return 0;
        const nlohmann::ordered_json save = nlohmann::ordered_json::parse(text);
        const nlohmann::ordered_json& bag = save.at("GameSave_Bagpack");
        return bag.at("mListBagWeapon").size() + bag.at("mListBagSkill").size();
    }

    std::vector<std::size_t> stored_;
};

TEST_F(FightRunTest, BoardsAreWonTheLevelAdvancesAndTheSaveGrows) {
    Run(kSeed, 6);
    ASSERT_EQ(stored_.size(), 6u);
    // Two fast wins fill 1-1's 300 experience; the challenge is won and the run goes on at 1-2.
    EXPECT_EQ(process().runLevelTray().mLevel, 2);
    EXPECT_EQ(Farthest().mMaxLevel, 2);
    EXPECT_EQ(Common().mLevelSave.mLevel, 2);
    EXPECT_GT(stored_.back(), stored_.front());
}

TEST_F(FightRunTest, TheSameSeedGivesTheSameJournal) {
    const Lines first = Run(kSeed, 4);
    Restart();
    EXPECT_EQ(Run(kSeed, 4), first);
    Restart();
    EXPECT_NE(Run(kSeed + 1, 4), first);
}

// A colour within a step of resampling.
testing::AssertionResult Near(engine::Color32 pixel, int r, int g, int b) {
    if (std::abs(pixel.r - r) <= 3 && std::abs(pixel.g - g) <= 3 && std::abs(pixel.b - b) <= 3)
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "the pixel is " << int(pixel.r) << ", " << int(pixel.g) << ", " << int(pixel.b);
}

TEST_F(FightRunTest, APictureOfAFrameShowsTheRoomAndTheEnemies) {
    render_testing::OffscreenPicture picture;
    picture.Open();
    Launch();
    UsePictureCamera();
    // Level 2: two slimes; the first dies, the other stands.
    Play(1, 2, 0);
    ASSERT_EQ(StepUntil(State::Fighting, 64), 32);
    Kill(board().aliveList().front());
    Step(8);
    picture.Take();

    // Level 2 shows Room1_2: its far mountains (room1's under the tint (0.8, 0.95, 1)) above the
    // hall's back wall and the floor, lit and fogged.
    EXPECT_TRUE(Near(picture.Pixel(60, 60), 56, 80, 122));    // the mountains
    EXPECT_TRUE(Near(picture.Pixel(270, 260), 33, 43, 60));   // the back wall
    EXPECT_TRUE(Near(picture.Pixel(30, 470), 33, 43, 60));    // the back wall, beside the board
    EXPECT_TRUE(Near(picture.Pixel(270, 620), 68, 79, 106));  // the floor
    ASSERT_FALSE(board().aliveList().empty());
    for (const std::shared_ptr<EnemyUnit>& enemy : board().aliveList()) {
        const engine::Vector3 at = enemy->mResRoot->GetStandPos();
        const engine::Color32 pixel = picture.Pixel(static_cast<int>(270.0f + at.x * 96.0f),
                                                    static_cast<int>(480.0f - at.y * 96.0f));
        EXPECT_GT(pixel.g, pixel.r + 40) << at.x << ", " << at.y;
        EXPECT_GT(pixel.g, pixel.b + 40) << at.x << ", " << at.y;
    }
}

}  // namespace
