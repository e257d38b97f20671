// The hit rules frame by frame at 1/64 s on the fight stage: when each deals its damage and is
// over, which hits chain (a weapon miss does, a skill miss and a hit ignoring appends do not, a
// target dead before the strike stops it), the counting skill rules, the extra hits at
// their thresholds (exactly 60 % and 30 % add nothing), a hit outliving its pipe, and the
// pipe's second chain driver.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/formula/GameTool_Vals.h"
#include "game/fight/attack/pipe/Assailantvessel.h"
#include "game/fight/attack/rule/ARS_Hits.h"
#include "game/fight/attack/rule/ARW_Defult.h"
#include "game/fight/attack/rule/ARW_ExtraHit.h"
#include "game/fight/attack/run/AssailantAtkRun.h"
#include "tests/game_fight/support/FightStageFixture.h"

namespace {

class HitRuleTest : public fight_testing::FightStageFixture {
protected:
    void SetUp() override {
        FightStageFixture::SetUp();
        SetUpHit();
    }
    // Packs `rule` (its target set to `target`) on the vessel of `cell`, then runs `frames`
    // frames and writes one line per frame: the target's hit points, "over" once the rule is
    // over, and the number of triggers of `child` so far.
    template <typename Rule>
    std::vector<std::string> Timeline(std::shared_ptr<Rule> rule, const std::string& cell,
                                      const std::shared_ptr<EnemyUnit>& target, int frames,
                                      const std::string& child) {
        rule->mTarget = target;
        run_ = GameTool_Vals::PackAssailantAtkRun(Vessel(cell), rule, target, from_);
        std::vector<std::string> lines;
        for (int frame = 1; frame <= frames; ++frame) {
            Step();
            lines.push_back(std::to_string(frame) + ": " + std::to_string(target->mHp) +
                            (rule->IsOver() ? " over" : "") + " chained " +
                            std::to_string(Triggers(child)));
        }
        return lines;
    }
    using Lines = std::vector<std::string>;
    std::shared_ptr<AssailantAtkRun> run_;
    std::shared_ptr<AssailantAtkRun> from_;
};

TEST_F(HitRuleTest, AWeaponHitStrikesOnTheFourthFrameAndChainsOnTheFifth) {
    WeaponPipe(1);
    NoCrit();
    const auto target = Enemy(2, 2);
    EXPECT_EQ(Timeline(std::make_shared<ARW_DefultNoTrack>(), "W", target, 6, "S1"),
              (Lines{"1: 100 chained 0", "2: 100 chained 0", "3: 100 chained 0", "4: 70 chained 0",
                     "5: 70 over chained 1", "6: 70 over chained 1"}));
}

TEST_F(HitRuleTest, AWeaponMissStillChainsAndADeadTargetStopsTheHit) {
    WeaponPipe(1);
    NoHit();
    const auto target = Enemy(2, 2);
    EXPECT_EQ(Timeline(std::make_shared<ARW_DefultAtk>(), "W", target, 5, "S1"),
              (Lines{"1: 100 chained 0", "2: 100 chained 0", "3: 100 chained 0", "4: 100 chained 0",
                     "5: 100 over chained 1"}));
    ASSERT_EQ(Vessel("W")->_dmgList.size(), 1u);
    EXPECT_FALSE(Vessel("W")->_dmgList[0]->isHit);

    // Killed by another hit during the wait: no damage step, no chain.
    const auto rule = std::make_shared<ARW_nextTo2Horiz>();
    rule->mTarget = target;
    GameTool_Vals::PackAssailantAtkRun(Vessel("W"), rule, target, nullptr);
    Step(2);
    target->mHp = 0;
    Step(3);
    EXPECT_TRUE(rule->IsOver());
    EXPECT_EQ(Triggers("S1"), 1);
    EXPECT_EQ(Vessel("W")->_dmgList.size(), 1u);

    // Dead before it was packed: over at once.
    const auto late = std::make_shared<ARW_DefultNoTrack>();
    late->mTarget = target;
    GameTool_Vals::PackAssailantAtkRun(Vessel("W"), late, target, nullptr);
    EXPECT_TRUE(late->IsOver());
}

TEST_F(HitRuleTest, AProjectilesHitStrikesOnTheFirstFrameAndChainsOnlyWhenItLands) {
    WeaponPipe(2);
    NoCrit();
    const auto target = Enemy(2, 2);
    from_ = GameTool_Vals::PackAssailantAtkRun(
        Vessel("W"), std::make_shared<fight_testing::HeldRule>(), target, nullptr);
    EXPECT_EQ(Timeline(std::make_shared<ARS_Template_NormalHit>(), "S1", target, 3, "S2"),
              (Lines{"1: 70 chained 0", "2: 70 over chained 1", "3: 70 over chained 1"}));

    const auto ignoring = std::make_shared<ARS_Template_NormalHit>();
    ignoring->isIgnoreAppend(true);
    EXPECT_EQ(Timeline(ignoring, "S1", target, 2, "S2"),
              (Lines{"1: 40 chained 1", "2: 40 over chained 1"}));

    NoHit();
    EXPECT_EQ(Timeline(std::make_shared<ARS_Template_NormalHit>(), "S1", target, 2, "S2"),
              (Lines{"1: 40 chained 1", "2: 40 over chained 1"}));
}

TEST_F(HitRuleTest, TheCountingSkillRulesAndTheOneTimeHit) {
    WeaponPipe(1, 10);
    NoCrit();
    const auto target = Enemy(2, 2);
    EXPECT_EQ(Timeline(std::make_shared<ARS_Single_solid2Hits>(), "S1", target, 5, "-"),
              (Lines{"1: 100 chained 0", "2: 100 chained 0", "3: 100 chained 0", "4: 90 chained 0",
                     "5: 90 over chained 0"}));
    EXPECT_EQ(Vessel("S1")->mCumHitCount, 0);
    EXPECT_EQ(Timeline(std::make_shared<ARS_Quire_Onetime>(), "S1", target, 5, "-").back(),
              "5: 80 over chained 0");
    EXPECT_EQ(Vessel("S1")->mCumHitCount, 1);
    // Only the first counted hit of the vessel deals damage.
    EXPECT_EQ(Timeline(std::make_shared<ARS_Quire_Onetime>(), "S1", target, 5, "-").back(),
              "5: 80 over chained 0");
    EXPECT_EQ(Timeline(std::make_shared<ARS_Defult>(), "S1", target, 5, "-").back(),
              "5: 70 over chained 0");
    EXPECT_EQ(Timeline(std::make_shared<ARS_Spread_randHit8Around>(), "S1", target, 5, "-").back(),
              "5: 60 over chained 0");
    EXPECT_EQ(Vessel("S1")->mCumHitCount, 3);
}

struct ExtraCase {
    const char* name;
    bool high;   // ARW_globalMoreHightRateHp, else ARW_globalMorelowRateHp
    int attack;  // the hit leaves 100 − attack of 100 hit points
    bool extra;
};

TEST_F(HitRuleTest, ExtraHitsAtTheirThresholds) {
    const ExtraCase cases[] = {
        {"61 % left adds one", true, 39, true},  {"exactly 60 % adds none", true, 40, false},
        {"29 % left adds one", false, 71, true}, {"exactly 30 % adds none", false, 70, false},
        {"a kill adds none", false, 100, false},
    };
    for (const ExtraCase& c : cases) {
        SCOPED_TRACE(c.name);
        WeaponPipe(0, c.attack);
        NoCrit();
        const auto target = Enemy(4, 4);
        std::shared_ptr<ARW_ExtraHitRule> rule;
        if (c.high) {
            rule = std::make_shared<ARW_globalMoreHightRateHp>();
        } else {
            rule = std::make_shared<ARW_globalMorelowRateHp>();
        }
        rule->isFirstAtk = true;
        const Lines lines = Timeline(rule, "W", target, 12, "-");
        const std::shared_ptr<Assailantvessel> weapon = Vessel("W");
        ASSERT_EQ(weapon->mRunList.size(), c.extra ? 2u : 1u);
        if (c.extra) {
            // Made on the 8th frame; the rule is over on the 9th, the extra hit strikes on the
            // 12th (4 frames after it was packed) for the same damage.
            EXPECT_EQ(lines[7],
                      std::to_string(8) + ": " + std::to_string(100 - c.attack) + " chained 0");
            EXPECT_EQ(lines[8], "9: " + std::to_string(100 - c.attack) + " over chained 0");
            EXPECT_EQ(lines[10], "11: " + std::to_string(100 - c.attack) + " over chained 0");
            EXPECT_EQ(target->mHp, std::max(0, 100 - 2 * c.attack));
        } else {
            EXPECT_EQ(lines[4],
                      "5: " + std::to_string(std::max(0, 100 - c.attack)) + " over chained 0");
        }
        mgr_.Clear();
    }
}

TEST_F(HitRuleTest, ARoundAddsItsExtraHitOnAnAliveNeighbour) {
    WeaponPipe(0);
    NoCrit();
    const auto centre = Enemy(2, 2);
    const std::vector<std::shared_ptr<EnemyUnit>> around{Enemy(1, 1), Enemy(2, 1), Enemy(3, 2)};
    const auto round = std::make_shared<ARW_globalOneMoreRound>();
    round->isFirstAtk = true;
    round->mTarget = centre;
    GameTool_Vals::PackAssailantAtkRun(Vessel("W"), round, centre, nullptr);
    Step(1);
    centre->mHp = 0;  // its own target died before its damage step: the round goes on
    Step(8);
    const std::shared_ptr<Assailantvessel> weapon = Vessel("W");
    ASSERT_EQ(weapon->mRunList.size(), 2u);
    const std::shared_ptr<EnemyUnit> next = weapon->mRunList[1]->mTargetEnemy.lock();
    EXPECT_NE(std::find(around.begin(), around.end(), next), around.end());
    Step(4);
    EXPECT_EQ(next->mHp, 70);
    EXPECT_EQ(weapon->mRunList.size(), 2u);  // not first: no further hit

    // Alone on the board's corner: nobody to hit.
    const auto alone = std::make_shared<ARW_globalOneMoreRound>();
    alone->isFirstAtk = true;
    alone->mTarget = Enemy(4, 4);
    GameTool_Vals::PackAssailantAtkRun(Vessel("W"), alone, alone->mTarget.lock(), nullptr);
    Step(12);
    EXPECT_EQ(weapon->mRunList.size(), 3u);
}

TEST_F(HitRuleTest, AHitWhosePipeWasClearedFindsNothingToDo) {
    WeaponPipe(1);
    const auto target = Enemy(2, 2);
    const auto rule = std::make_shared<ARW_DefultNoTrack>();
    rule->mTarget = target;
    const std::weak_ptr<Assailantvessel> weapon = Vessel("W");
    GameTool_Vals::PackAssailantAtkRun(weapon.lock(), rule, target, nullptr);
    Step(2);
    mgr_.Clear();  // a won board: the pipes go, their routines run on
    pipe_.reset();
    trays_.clear();
    EXPECT_TRUE(weapon.expired());
    Step(4);
    EXPECT_TRUE(rule->IsOver());
    EXPECT_EQ(target->mHp, 100);
    EXPECT_EQ(Triggers("S1"), 0);
}

TEST_F(HitRuleTest, TheSecondChainDriverTriggersAGenerationEveryQuarterSecond) {
    WeaponPipe(2);
    pipe_->WeaponTriggerNextAllNode(nullptr);
    EXPECT_EQ(Triggers("S1"), 1);
    EXPECT_EQ(Triggers("S2"), 0);
    Step(15);
    EXPECT_EQ(Triggers("S2"), 0);
    Step(1);  // 16/64 s = 0.25 s
    EXPECT_EQ(Triggers("S2"), 1);
    Step(32);
    EXPECT_EQ(Triggers("S1"), 1);
    EXPECT_EQ(Triggers("S2"), 1);
}

}  // namespace
