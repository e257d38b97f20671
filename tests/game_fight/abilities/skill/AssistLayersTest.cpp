// Every layer an assist adds is gone when its pipe ends, whatever ends it: for each of the
// nineteen assists, two overlapping pipes of one tray (the first ended by its grace leaves the
// second's layers, the second's end leaves nothing), and all nineteen pipes at once ended by a
// break and by a won board. Each pipe's conditions are met before its end (a critical hit of
// the parent, a child's hit on a fire-weak enemy), so the conditional rules hold their layers
// too. "Nothing left" is every statistic of the tray and of every cell, value and layer count,
// as it was before the first pipe.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/fight/attack/pipe/AssailantMgr.h"
#include "game/fight/attack/pipe/Assailantvessel.h"
#include "game/fight/attack/run/AssailantAtkRun.h"
#include "tests/game_fight/abilities/skill/AssistFixture.h"

namespace {

using fight_testing::Chain;
using Statistics = std::vector<std::string>;

class AssistLayersTest : public fight_testing::AssistFixture {
protected:
    using Equipping = std::pair<std::string, std::function<void()>>;
    // One assist, equipped on the linked chain with a1 = 1 and a2 = 0.5.
    template <typename A>
    Equipping Equipped(const char* name) {
        return {name, [this] { Equip<A>(Chain::Linked, 1.0f, 0.5f); }};
    }
    // The nineteen.
    std::vector<Equipping> Assists() {
        return {
            Equipped<LRAS_Assist_next_appendpb>("next_appendpb"),
            Equipped<LRAS_Assist_next_armordec>("next_armordec"),
            Equipped<LRAS_Assist_next_critandcritdmg>("next_critandcritdmg"),
            Equipped<LRAS_Assist_next_dmgup>("next_dmgup"),
            Equipped<LRAS_Assist_next_hitrat>("next_hitrat"),
            Equipped<LRAS_Assist_next_weakAtk>("next_weakAtk"),
            Equipped<LRAS_Assist_property_armordec>("property_armordec"),
            Equipped<LRAS_Assist_property_critdmg>("property_critdmg"),
            Equipped<LRAS_Assist_property_critrate>("property_critrate"),
            Equipped<LRAS_Assist_property_hitrat>("property_hitrat"),
            Equipped<LRAS_Assist_property_totalDmg>("property_totalDmg"),
            Equipped<LRAS_Assist_energy_left2dmg>("energy_left2dmg"),
            Equipped<LRAS_Assist_LinkBoth_AppendPb>("LinkBoth_AppendPb"),
            Equipped<LRAS_Assist_LinkBoth_addphysicsDmg>("LinkBoth_addphysicsDmg"),
            Equipped<LRAS_Assist_LinkBoth_elementDmg>("LinkBoth_elementDmg"),
            Equipped<LRAS_Assist_LinkBoth_HitEmyAppendPb>("LinkBoth_HitEmyAppendPb"),
            Equipped<LRAS_Assist_LinkBoth_crit2appendpb>("LinkBoth_crit2appendpb"),
            Equipped<LRAS_Assist_LinkBoth_crit2crit>("LinkBoth_crit2crit"),
            Equipped<LRAS_Assist_LinkBoth_dmgpush>("LinkBoth_dmgpush"),
        };
    }
    // A new pipe with the assist equipped last, its conditions met at once.
    std::shared_ptr<AssailantPipe> Fired() {
        const std::shared_ptr<AssailantPipe> pipe = BuildAgain();
        Hit("S1", Enemy(2, 2), nullptr, true);
        const std::shared_ptr<EnemyUnit> weak = Enemy(2, 1);
        weak->mResiFire = -10;
        Hit("C2", weak, last_);
        return pipe;
    }
    // Every hit of the pipe is over, so that its grace can gather.
    static void Finish(const AssailantPipe& pipe) {
        const auto finish = [](const Assailantvessel& vessel) {
            for (const std::shared_ptr<AssailantAtkRun>& run : vessel.mRunList)
                run->mAtkRule->finalEnd();
        };
        finish(*pipe.mWeaponves);
        for (const std::shared_ptr<Assailantvessel>& vessel : pipe.mSkillVes) finish(*vessel);
    }
    // Frames with the bench's manager's tick, until the pipe has ended; false after a second.
    bool TickUntilEnded(const AssailantPipe& pipe) {
        for (int frame = 0; frame < 64 && pipe.state() != eAssPipeState::End; ++frame) {
            Step();
            mgr_.Update();
        }
        return pipe.state() == eAssPipeState::End;
    }
    // The bench's pipes go to the fight's manager, which a break or a win clears.
    void HandToTheFight() {
        for (const std::shared_ptr<AssailantPipe>& pipe : mgr_.mPipeList)
            fight().mAssMgr->mPipeList.push_back(pipe);
        mgr_.mPipeList.clear();
    }
};

TEST_F(AssistLayersTest, TwoOverlappingPipesOfOneTrayEachTakeOnlyTheirOwnLayersOff) {
    for (const auto& [name, equip] : Assists()) {
        SCOPED_TRACE(name);
        Restart();
        equip();
        const Statistics before = AllStatistics();
        const std::shared_ptr<AssailantPipe> first = Fired();
        const Statistics one = AllStatistics();
        // dmgpush adds to the hits' damage and keeps no layer.
        const bool layers = name != "LinkBoth_dmgpush";
        EXPECT_EQ(one != before, layers);
        const std::shared_ptr<AssailantPipe> second = Fired();
        EXPECT_EQ(AllStatistics() != one, layers);

        Finish(*first);
        ASSERT_TRUE(TickUntilEnded(*first));
        EXPECT_EQ(second->state(), eAssPipeState::Runing);
        EXPECT_EQ(AllStatistics(), one);
        mgr_.Clear();
        EXPECT_EQ(AllStatistics(), before);
    }
}

TEST_F(AssistLayersTest, ABreakAndAWinTakeEveryAssistsLayersOff) {
    for (const bool win : {false, true}) {
        SCOPED_TRACE(win ? "a win" : "a break");
        Restart();
        Statistics before;
        for (const auto& [name, equip] : Assists()) {
            equip();
            if (before.empty()) before = AllStatistics();
            Fired();
        }
        HandToTheFight();
        Step();  // the fight's manager starts the pipes
        ASSERT_NE(AllStatistics(), before);
        if (win) {
            KillAll();
            ASSERT_GE(StepUntil(ehookFightProcess::Over, 64), 0);
        } else {
            process().BreakToReset();
            Step();
        }
        EXPECT_TRUE(fight().mAssMgr->mPipeList.empty());
        EXPECT_EQ(AllStatistics(), before);
    }
}

}  // namespace
