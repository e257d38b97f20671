// The game's idle fight behind the shell, frame by frame over the content pack: a new player's
// machine is empty, so every tray is invalid and the board is fought without a win.

#include <gtest/gtest.h>

#include "game/data/global/MHGlobalData.h"
#include "game/fight/loop/MHHookFightSystem.h"
#include "game/fight/loop/hookFightSysProcess.h"
#include "game/fight/machine/FightChargeModelRun.h"
#include "tests/game_shell/support/ShellFixture.h"

namespace shell_testing {
namespace {

class IdleFightTest : public ShellFixture {
protected:
    static hookFightSysProcess& Process() { return *MHHookFightSystem::instance()->mProcessMgr; }
    static FightChargeModelRun& Runner() {
        engine::Transform* run = MHGlobalData::instance()->mTopFightMode->transform()->Find(
            MHHookFightSystem::kMachineRunName);
        return *run->gameObject()->GetComponent<FightChargeModelRun>();
    }
    // Frames until the fight is in `state`; false after `limit` frames.
    bool StepUntil(ehookFightProcess state, int limit) {
        for (int frame = 0; frame < limit; ++frame) {
            if (Process().fightSign() == state) return true;
            Step();
        }
        return Process().fightSign() == state;
    }
};

TEST_F(IdleFightTest, ANewPlayersEmptyMachineFightsAndWinsNothing) {
    StartGame();
    Step(2);
    ASSERT_TRUE(StepUntil(ehookFightProcess::Fighting, 40));
    for (const auto& tray : Runner().trays()) EXPECT_FALSE(tray->isValid());

    Step(64 * 30);
    EXPECT_EQ(Process().fightSign(), ehookFightProcess::Fighting);
    EXPECT_EQ(Process().lastTime(), -1.0f);  // no board won
    EXPECT_EQ(saves(), 1);
    EXPECT_EQ(Common().GetMoney(), 0);
}

}  // namespace
}  // namespace shell_testing
