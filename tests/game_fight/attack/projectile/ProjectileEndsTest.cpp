// The ways out of a projectile's flight that the flights' table does not show: a target whose
// object is gone, a skill without a projectile template, the hit a stop files (the projectile's
// hit rule, with the run's origin), the near point, and a flight still out when its board is
// won (it strikes nothing on the next board and leaves no object behind).

#include <gtest/gtest.h>

#include <memory>

#include "game/data/defs/LR_SkillCell.h"
#include "game/fight/attack/pipe/Assailantvessel.h"
#include "game/fight/attack/projectile/ERR_SpreadWalks.h"
#include "game/fight/attack/projectile/ERR_Spread_Selfhit.h"
#include "game/fight/attack/rule/ARS_Hits.h"
#include "game/fight/machine/ChaGridRunCache.h"
#include "tests/game_fight/attack/projectile/ProjectileFixture.h"

namespace {

class ProjectileEndsTest : public fight_testing::ProjectileFixture {
protected:
    void SetUp() override {
        ProjectileFixture::SetUp();
        SetUpPipe(1);
    }
};

TEST_F(ProjectileEndsTest, WithoutATargetObjectOrATemplateARuleIsOverAtOnceWithoutAHit) {
    auto ghost = std::make_shared<EnemyUnit>();  // never stood on the board: no object
    auto rule = std::make_shared<ERR_Spread_springHit4VH>();
    rule->mTarget = ghost;
    Throw(rule, ghost);
    EXPECT_TRUE(rule->IsOver());

    Vessel("S1")->runData()->mLRSkillCell->_EmitterObj = nullptr;
    auto roll = std::make_shared<ERR_Spread_Selfhit>();
    roll->mTarget = Enemy(2, 2);
    EXPECT_EQ(Flight(roll, Enemy(2, 2)), (Lines{"1 over"}));
    EXPECT_EQ(Projectiles(), 0);
}

TEST_F(ProjectileEndsTest, AStopFilesTheProjectileHitWithTheRunsOriginAndItsSound) {
    auto rule = std::make_shared<ERR_Spread_Selfhit>();
    rule->mTarget = Enemy(2, 2);
    rule->misIgnoreAppend = true;
    EXPECT_EQ(Flight(rule, Enemy(2, 2)), (Lines{"48 hit (2, 2)", "58 over"}));
    const std::shared_ptr<AssailantAtkRun> hit = Vessel("S1")->mRunList.at(0);
    const auto* normal = dynamic_cast<const ARS_Template_NormalHit*>(hit->mAtkRule.get());
    ASSERT_NE(normal, nullptr);
    EXPECT_TRUE(normal->isIgnoreAppend());
    EXPECT_EQ(hit->fromAtkRun(), from_);
    int outs = 0;
    int hits = 0;
    for (const std::string& line : journal_.TakeTexts()) {
        outs += line == "sound event:/Main/Main_SkillOrb_Out" ? 1 : 0;
        hits += line == "sound event:/Main/Main_SkillOrb_Hit" ? 1 : 0;
    }
    EXPECT_EQ(outs, 1);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(rule->NearPos({1.0f, 2.0f, 3.0f}), (engine::Vector3{1.0f, 2.0f, 2.75f}));
}

TEST_F(ProjectileEndsTest, AFlightOutWhenItsBoardIsWonStrikesNothingAndLeavesNoObject) {
    auto rule = std::make_shared<ERR_Spread_springHit4VH>();
    rule->mTarget = Enemy(2, 2);
    Appends(3);
    const std::shared_ptr<Assailantvessel> vessel = Vessel("S1");
    Throw(rule, Enemy(2, 2));
    Step(10);
    EXPECT_EQ(Projectiles(), 1);
    // The win: the loop clears its chains (the fixture's own manager here) and the board.
    mgr_.Clear();
    KillAll();
    ASSERT_GE(StepUntil(ehookFightProcess::Fighting, 400), 0);
    Step(200);
    EXPECT_TRUE(rule->IsOver());
    EXPECT_TRUE(vessel->mRunList.empty());
    EXPECT_EQ(Projectiles(), 0);
}

}  // namespace
