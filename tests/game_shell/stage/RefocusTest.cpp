// The offline reward on refocus: only once the fight runs, only for more than 60 s away since
// the focus was lost, with 30 s of drop protection; a clock set back gives nothing.

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "game/data/tuning/Vals_Config.h"
#include "tests/game_shell/support/ShellFixture.h"

namespace shell_testing {
namespace {

using Lines = std::vector<std::string>;
using std::chrono::seconds;

class RefocusTest : public ShellFixture {
protected:
    // Loses the focus, lets `away` pass on the wall clock and the frames, and regains it.
    Lines Away(seconds away) {
        engine::Application::NotifyFocus(false);
        AdvanceWallClock(away);
        Step();
        engine::Application::NotifyFocus(true);
        Lines tips;
        for (const std::string& line : screens_.Take()) {
            if (line.rfind("tips", 0) == 0) tips.push_back(line);
        }
        return tips;
    }
};

TEST_F(RefocusTest, MoreThanAMinuteAwayWhileTheFightRunsIsRewarded) {
    StartGame();
    Step(2);
    screens_.Take();
    const std::int64_t money = Common().GetMoney();
    EXPECT_TRUE(Away(seconds(60)).empty());
    EXPECT_EQ(Away(seconds(61)),
              Lines{"tips 离线奖励: 离线时间:00:01:01 | 离线金钱:20 | 离线武器:0 | 离线技能:0"});
    EXPECT_EQ(Common().GetMoney(), money + 20);
    const Lines tenHours = Away(seconds(36000));
    ASSERT_EQ(tenHours.size(), 1u);
    EXPECT_EQ(tenHours[0].rfind("tips 离线奖励: 离线时间:08:00:00 | 离线金钱:400 | ", 0), 0u)
        << tenHours[0];
    EXPECT_TRUE(Away(-seconds(7200)).empty());
    EXPECT_EQ(Common().GetMoney(), money + 20 + 400);
}

TEST_F(RefocusTest, FocusChangesBeforeTheFightRunsGiveNothing) {
    StartGame();
    Step();
    Vals_Config::Inst()->mPurePlay = false;  // the game waits at the login
    Step();
    EXPECT_TRUE(Away(seconds(3600)).empty());
    EXPECT_EQ(Common().GetMoney(), 0);
}

}  // namespace
}  // namespace shell_testing
