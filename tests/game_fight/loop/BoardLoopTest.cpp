// The fight loop on the real enemy board over the fight's fixture maps, with no machine placed:
// enemies die as a killing hit leaves them (hit points 0, then Event_Game_EmtDeadEvent), and the
// board is won when the last one is truly dead.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/game_fight/support/FightStageFixture.h"

namespace {

using Lines = std::vector<std::string>;
using State = ehookFightProcess;

class BoardLoopTest : public fight_testing::FightStageFixture {
protected:
    void SetUp() override {
        FightStageFixture::SetUp();
        UseFightFixtures();
        Launch();
    }
};

TEST_F(BoardLoopTest, TheLastDeathWinsAndTheNextBoardIsBuiltAfterTheWait) {
    Play(1, 1, 0);
    // Ready builds the page at once: the room of level 1 and two enemies.
    ASSERT_NE(board().StageRoomObj(), nullptr);
    ASSERT_EQ(board().aliveList().size(), 2u);
    EXPECT_EQ(StepUntil(State::Fighting, 64), 32);
    const std::shared_ptr<EnemyUnit> first = board().aliveList()[0];
    const std::shared_ptr<EnemyUnit> second = board().aliveList()[1];
    Step(20);

    Kill(first);
    EXPECT_EQ(process().fightSign(), State::Fighting);
    EXPECT_EQ(board().deadList().size(), 1u);
    journal_.Take();
    Kill(second);
    EXPECT_EQ(process().fightSign(), State::Over);
    EXPECT_EQ(process().lastTime(), 20.0f / 64.0f);
    const Lines texts = journal_.TakeTexts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "save"), 1);

    EXPECT_EQ(StepUntil(State::Ready, 200), 80);
    // A new board: new enemies, all alive.
    ASSERT_EQ(board().aliveList().size(), 2u);
    EXPECT_NE(board().aliveList()[0], first);
    EXPECT_TRUE(board().deadList().empty());
    EXPECT_EQ(StepUntil(State::Fighting, 64), 32);
}

TEST_F(BoardLoopTest, DeathsOutsideFightingAreBookedButWinNothing) {
    Play(1, 1, 0);
    Step(10);
    KillAll();
    EXPECT_EQ(process().fightSign(), State::Ready);
    EXPECT_EQ(board().deadList().size(), 2u);
    EXPECT_TRUE(board().IsEmyAllDead());
    EXPECT_EQ(StepUntil(State::Fighting, 64), 22);
    Step(10);
    EXPECT_EQ(process().fightSign(), State::Fighting);
    EXPECT_EQ(process().lastTime(), -1.0f);
    // The two true deaths dropped their coins; nothing was settled or saved.
    EXPECT_TRUE(journal_.TakeTexts() ==
                (Lines{"sound event:/Main/Main_Coin_Drop", "sound event:/Main/Main_Coin_Drop",
                       "state Fighting"}));
}

TEST_F(BoardLoopTest, ABreakClearsTheBoardsEffectsAndSavesNothing) {
    Play(1, 1, 0);
    ASSERT_EQ(StepUntil(State::Fighting, 64), 32);
    engine::GameObject* effect = engine::GameObject::Create("Spark");
    effect->transform()->SetParent(board().EftRoot->transform());
    Kill(board().aliveList()[0]);
    journal_.Take();

    process().BreakToReset();
    EXPECT_EQ(process().fightSign(), State::Over);
    EXPECT_EQ(StepUntil(State::Ready, 64), 4);
    EXPECT_TRUE(board().EftRoot->transform()->childCount() == 0);
    // The board is built again whole.
    EXPECT_EQ(board().aliveList().size(), 2u);
    EXPECT_EQ(journal_.TakeTexts(), (Lines{"state Over", "state Ready"}));
}

TEST_F(BoardLoopTest, ThePageOfTheSaveChoosesTheBoardSize) {
    Play(1, 1, 1);
    EXPECT_EQ(board().mChooseEnemyPos, board().m66Postion);
    EXPECT_EQ(board().aliveList().size(), 3u);
    EXPECT_NE(board().GetEnemyAtPos({5, 5}), nullptr);
    ASSERT_EQ(StepUntil(State::Fighting, 64), 32);
    KillAll();
    EXPECT_EQ(process().fightSign(), State::Over);
}

// 2-1's one enemy revives once: its first death books it dead but not truly, so the board goes
// on; 2.5 s later (no animator) it stands again, and its second death wins.
TEST_F(BoardLoopTest, AnEnemyThatRevivesWinsOnlyAtItsLastDeath) {
    Play(2, 1, 0);
    ASSERT_EQ(StepUntil(State::Fighting, 64), 32);
    const std::shared_ptr<EnemyUnit> enemy = board().aliveList().at(0);
    Kill(enemy);
    EXPECT_FALSE(board().IsEmyAllDead());
    Step(159);
    EXPECT_EQ(process().fightSign(), State::Fighting);
    EXPECT_TRUE(board().aliveList().empty());
    Step();  // 2.5 s
    ASSERT_EQ(board().aliveList().size(), 1u);
    EXPECT_EQ(enemy->HpValue(), enemy->mMaxHp);
    Kill(enemy);
    EXPECT_EQ(process().fightSign(), State::Over);
}

// The revive is a fight routine: a break stops it, and the next board starts whole.
TEST_F(BoardLoopTest, ABreakStopsAPendingRevive) {
    Play(2, 1, 0);
    ASSERT_EQ(StepUntil(State::Fighting, 64), 32);
    const std::shared_ptr<EnemyUnit> enemy = board().aliveList().at(0);
    Kill(enemy);
    ASSERT_EQ(process().fightCoroutines().size(), 1u);
    const engine::Coroutine revive = process().fightCoroutines().front();
    Step(40);
    process().BreakToReset();
    EXPECT_FALSE(revive);
    EXPECT_TRUE(process().fightCoroutines().empty());
    EXPECT_EQ(enemy->ReviveCount(), 1);
    EXPECT_EQ(StepUntil(State::Fighting, 64), 36);
    ASSERT_EQ(board().aliveList().size(), 1u);
    EXPECT_NE(board().aliveList()[0], enemy);
}

}  // namespace
