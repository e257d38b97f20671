// The machine runner lives on the fight root, the attack-chain manager and the loop with the
// fight module: the runner reaches them only through the handles the module gives it, and the
// module takes them back when it ends. Ended mid-charge, the runner stops and nothing fires;
// the reset button goes through its handle too.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/fight/board/enemy/LREnemy.h"
#include "game/fight/machine/FightChargeModelRun.h"
#include "tests/game_fight/scenario/StrikeStage.h"

namespace {

using State = ehookFightProcess;

class FightModuleEndTest : public fight_testing::StrikeStage {
protected:
    void SetUp() override {
        StrikeStage::SetUp();
        UseStrikeStage();
        Launch();
        Play(kSection, kLevel, 0);
        ASSERT_EQ(StepUntil(State::Fighting, 64), 32);
    }
    FightChargeModelRun& runner() const { return *fight().mFightRun; }
};

TEST_F(FightModuleEndTest, EndedMidChargeTheMachineStopsAndNothingFires) {
    Step(100);  // the tray's first fire comes 127 frames into the board
    ASSERT_TRUE(runner().isRun());
    ASSERT_TRUE(chains().mPipeList.empty());

    fight().Destory();
    Step(200);
    EXPECT_FALSE(runner().isRun());
    EXPECT_TRUE(chains().mPipeList.empty());
    EXPECT_EQ(Enemy()->mHp, kEnemyHp);
    EXPECT_EQ(log_.errors(), std::vector<std::string>{});

    // A fire asked of the runner now finds no manager, and says so once.
    for (int ask = 0; ask < 3; ++ask) EXPECT_FALSE(runner().FireAssault(*runner().trays().front()));
    EXPECT_EQ(log_.errors(), std::vector<std::string>{"FightChargeModelRun: no attack-chain "
                                                      "manager; the charge waits"});
}

TEST_F(FightModuleEndTest, TheResetButtonBreaksTheBoardThroughTheRunnersHandle) {
    runner().ResetLevelBtn();
    EXPECT_EQ(process().fightSign(), State::Over);
    ASSERT_EQ(StepUntil(State::Fighting, 200), 4 + 32);  // the break's wait, then Ready

    fight().Destory();
    runner().ResetLevelBtn();  // the loop is gone: nothing happens
    EXPECT_EQ(process().fightSign(), State::Destory);
}

}  // namespace
