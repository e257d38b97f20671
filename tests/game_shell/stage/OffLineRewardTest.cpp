// The offline reward's rule over map 1-1 of the pack (currency 20): money for every whole minute
// up to 20, a loot roll for every two whole minutes past the drop protection up to 15, the time
// shown capped at 8 hours, and nothing at all for a negative time.

#include <gtest/gtest.h>

#include "game/data/drop/GameTool_DropOut.h"
#include "game/shell/stage/StageGame.h"
#include "tests/game_shell/support/ShellFixture.h"
#include "tests/support/ScriptedRandom.h"

namespace shell_testing {
namespace {

struct Away {
    float seconds;
    float protect;
    std::int64_t money;
    int rolls;
    const char* shown;
};

class OffLineRewardTest : public ShellFixture, public testing::WithParamInterface<Away> {};

// The weapon bag is full, so a roll draws only the skill's chance; each drawn 0 drops nothing,
// and the draws used count the rolls.
TEST_P(OffLineRewardTest, MoneyRollsAndLinesFollowTheTimeAway) {
    const Away& c = GetParam();
    StartGame();
    Step(2);
    screens_.Take();
    GameTool_DropOut::mMaxWeaponhas = static_cast<int>(Bag().mListBagWeapon.size());
    ASSERT_FALSE(GameTool_DropOut::_SkillDropList.empty());
    const std::int64_t money = Common().GetMoney();
    constexpr int kScripted = 20;
    testing_support::ScriptedRandom random;
    for (int i = 0; i < kScripted; ++i) random.Queue({0});

    StageGame::HandleOffLineReward(c.seconds, c.protect);
    EXPECT_EQ(Common().GetMoney() - money, c.money);
    EXPECT_EQ(kScripted - static_cast<int>(random.remaining()), c.rolls);
    EXPECT_EQ(screens_.Take(),
              std::vector<std::string>{std::string("tips 离线奖励: 离线时间:") + c.shown +
                                       " | 离线金钱:" + std::to_string(c.money) +
                                       " | 离线武器:0(背包已满) | 离线技能:0"});
}

INSTANTIATE_TEST_SUITE_P(
    Times, OffLineRewardTest,
    testing::Values(Away{61, 30, 20, 0, "00:01:01"}, Away{1199, 30, 380, 9, "00:19:59"},
                    Away{1200, 30, 400, 10, "00:20:00"}, Away{1799, 30, 400, 14, "00:29:59"},
                    Away{1800, 30, 400, 15, "00:30:00"}, Away{36000, 30, 400, 15, "08:00:00"},
                    Away{500, 600, 160, 0, "00:08:20"}, Away{700, 600, 220, 5, "00:11:40"},
                    Away{600, 600, 200, 0, "00:10:00"}, Away{-5, 30, 0, 0, "00:00:00"},
                    Away{-100000, 0, 0, 0, "00:00:00"}));

}  // namespace
}  // namespace shell_testing
