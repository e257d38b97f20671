// The chance skills and the spread skills on the projectile fixture's board (enemies at (2, 2),
// (1, 1), (2, 1), (3, 2), (4, 4); the trigger's target is (2, 2)): the condition each chance
// skill tests and the appends it grants, the rules the spread skills hand over (their kind,
// target, directions and count), the pauses, the cells the empty-cell shot aims through, the
// random targets of a row, a side or the board, and what a dead or lonely target leaves.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/fight/abilities/skill/LRAS_Singlepb.h"
#include "game/fight/abilities/skill/LRAS_SpreadAround.h"
#include "game/fight/abilities/skill/LRAS_SpreadRandom.h"
#include "game/fight/attack/projectile/ERR_SpreadShots.h"
#include "game/fight/attack/projectile/ERR_SpreadWalks.h"
#include "game/fight/attack/run/AssailantAppendGroup.h"
#include "game/fight/board/uiFightEnemyZone.h"
#include "tests/game_fight/abilities/skill/SkillFixture.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using D = eDirectionType;

// Adds to the skill fixture two readers that turn what S1 launched into cell names, so that
// expectations can be written as text such as "(2, 2)".
class SpreadSkillsTest : public fight_testing::SkillFixture {
protected:
    // The pointer is dereferenced at once, so the enemy must still exist; one with no hit points
    // left is fine.
    std::string Cell(const std::shared_ptr<EnemyUnit>& e) const { return e->mPos.ToString(); }
    // "<cell>" of the mTarget of each projectile S1 threw, in order.
    template <typename Rule>
    std::vector<std::string> Targets() {
        // One Rule type serves the whole list, so this suits only a vessel whose projectiles all
        // carry that rule. Each weak mTarget must still lock, because Cell dereferences it.
        std::vector<std::string> cells;
        for (std::size_t i = 0; i < Vessel("S1")->mEmitterList.size(); ++i) {
            cells.push_back(Cell(Thrown<Rule>(i).mTarget.lock()));
        }
        return cells;
    }
    using Cells = std::vector<std::string>;
};

// The expected launches are the trigger's own one plus the granted appends. For higharmor, armour
// 10 gives 1 + 2 = 3. For roundgen, the neighbours at (1, 1), (2, 1) and (3, 2) give 1 + 3 = 4,
// while (4, 4) is too far away to count.
TEST_F(SpreadSkillsTest, EachChanceSkillGrantsItsAppendsOnlyWhenItsTargetMeetsTheCondition) {
    struct Case {
        const char* what;
        std::function<void()> give;
        std::function<void(EnemyUnit&)> target;
        std::size_t launches;
    };
    // Leaves the fixture's enemy as it is: its resistances are 0 and its hit points are matched by
    // another enemy, which is just what the rows using this rely on.
    const auto none = [](EnemyUnit&) {};
    const std::vector<Case> cases{
        {"higharmor: a1 10 <= armour 10 grants a2 2",
         [&] { Give<LRAS_Singlepb_higharmor>(1, 10, 2); }, [](EnemyUnit& e) { e.mArmorValue = 10; },
         3},
        {"higharmor: armour 9", [&] { Give<LRAS_Singlepb_higharmor>(1, 10, 2); },
         [](EnemyUnit& e) { e.mArmorValue = 9; }, 1},
        {"hphighest: an equal other counts T as highest",
         [&] { Give<LRAS_Singlepb_hphighest>(1, 1); }, none, 2},
        {"hphighest: another has more", [&] { Give<LRAS_Singlepb_hphighest>(1, 1); },
         [](EnemyUnit& e) { e.mHp = 90; }, 1},
        {"roundgen: 1 a living neighbour, three", [&] { Give<LRAS_Singlepb_roundgen>(1, 1); }, none,
         4},
        {"weakfire: -10", [&] { Give<LRAS_Singlepb_weakfire>(1, 1); },
         [](EnemyUnit& e) { e.mResiFire = -10; }, 2},
        {"weakfire: exactly 0 grants nothing", [&] { Give<LRAS_Singlepb_weakfire>(1, 1); }, none,
         1},
        {"weakice", [&] { Give<LRAS_Singlepb_weakice>(1, 1); },
         [](EnemyUnit& e) { e.mResiIce = -1; }, 2},
        {"weaklight", [&] { Give<LRAS_Singlepb_weaklight>(1, 1); },
         [](EnemyUnit& e) { e.mResiLight = -1; }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The steps depend on this order: the give and target functions act only when called, so
        // they work on the board as it stands after Restart, and the target is changed before the
        // first frame runs.
        Restart();
        c.give();
        c.target(*Enemy(2, 2));
        EXPECT_EQ(Launches(60).size(), c.launches);
    }
}

TEST_F(SpreadSkillsTest, AChanceSkillPausesBrieflyAndSkipsADeadTargetLeavingItsAppendsUndone) {
    // The target's fire resistance is 0 here, so no append is granted and the three launches are
    // the trigger's own, 4 frames apart.
    Give<LRAS_Singlepb_weakfire>(3, 1);
    EXPECT_EQ(Launches(30), (Frames{1, 5, 9}));
    Restart();
    Give<LRAS_Singlepb_weakfire>(1, 1, 0, 2.0f);
    // The hit points are written after Give and before the first frame, so the skill already finds
    // its target dead when it runs. Nothing is launched, and both appends remain counted as
    // undone.
    Enemy(2, 2)->mHp = 0;
    EXPECT_EQ(Launches(10), (Frames{}));
    EXPECT_EQ(Vessel("S1")->GetAppendGroup(from_)->GetUnDoneAppendCount(), 2);
}

TEST_F(SpreadSkillsTest, TheDirectionalPuncturesThrowTheirBoltTowardsTheirCellWhileItExists) {
    Give<LRAS_Spread_puncture2HitForLeftUp>(2);
    EXPECT_EQ(Launches(20), (Frames{1, 8}));
    // Index 1 is the second bolt, which shows that the direction holds for the repeat too. Rows
    // count downwards, so LeftUp of (2, 2) is (1, 1).
    EXPECT_EQ(Thrown<ERR_Spread_harm6AroundSingle>(1).mToDirect, D::LeftUp);
    Restart();
    Give<LRAS_Spread_puncture2HitForRight>(3);
    from_->mTargetEnemy = Enemy(4, 4);  // on the edge: no cell to the right
    EXPECT_EQ(Launches(20), (Frames{}));
    Restart();
    Give<LRAS_Spread_puncture2HitForDown>(2);
    // The kill at frame 2 falls between the two bolts, at frames 1 and 8, so the second is thrown
    // at an enemy that is already dead.
    EXPECT_EQ(Launches(20,
                       [&](int frame) {
                           if (frame == 2) Kill(Enemy(2, 2));
                       }),
              (Frames{1, 8}))
        << "the target's life is not tested";
}

// Each pair holds two opposite directions carried by one rule, which is why a single launch at
// frame 1 covers both sides although the skill is given a count of 2.
TEST_F(SpreadSkillsTest, TheSingleRuleSkillsHandOverOneRuleWithTheirDirections) {
    struct Case {
        const char* what;
        std::function<void()> give;
        D first;
        D second;
    };
    const std::vector<Case> cases{
        {"LeftRight", [&] { Give<LRAS_Spread_springHitLeftRight>(2); }, D::Left, D::Right},
        {"UpDown", [&] { Give<LRAS_Spread_springHitUpDown>(2); }, D::Up, D::Down},
        {"LeftUp", [&] { Give<LRAS_Spread_springHitLeftUp>(2); }, D::LeftUp, D::RightDown},
        {"RightUp", [&] { Give<LRAS_Spread_springHitRightUp>(2); }, D::RightUp, D::LeftDown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        c.give();
        EXPECT_EQ(Launches(5), (Frames{1}));
        const auto& rule = Thrown<ERR_Spread_springHitAround>(0);
        EXPECT_EQ(rule.Direct1, c.first);
        EXPECT_EQ(rule.Direct2, c.second);
        EXPECT_EQ(Cell(rule.mTarget.lock()), "(2, 2)");
        // Two appends are made available before TriggerAppend is called by hand, so the list
        // staying at one projectile is the skill's doing and not a want of appends.
        Vessel("S1")->GetAppendGroup(from_)->mbaseAppendPB = 2.0f;
        Vessel("S1")->TriggerAppend();
        EXPECT_EQ(Vessel("S1")->mEmitterList.size(), 1u) << "an append launch does nothing";
    }
    Restart();
    Give<LRAS_Spread_springHit4VH>(2);
    EXPECT_EQ(Launches(5), (Frames{1}));
    EXPECT_NO_THROW(Thrown<ERR_Spread_springHit4VH>(0));
    Restart();
    Give<LRAS_Spread_punctureHit8Around>(2);
    // The script must be in place before Launches, since the shuffle happens while the skill runs.
    // Of the enemies straight beside (2, 2), (3, 2) comes first, and it lies to the right; (1, 1)
    // is diagonal and no candidate.
    testing_support::ScriptedRandom script({2, 2});  // the shuffle of (2, 1), (3, 2): (3, 2) first
    EXPECT_EQ(Launches(5), (Frames{1}));
    EXPECT_EQ(Thrown<ERR_Spread_puncture2Hit4VH>(0).mToDirect, D::Right);
}

TEST_F(SpreadSkillsTest, TheEmptyCellShotAimsThroughTheNeighbourThatLeadsToALivingEnemy) {
    Give<LRAS_Spread_emptyPos4Shoot>(2);
    // The filter is run again at each call, so the same lambda shows how the answer follows the
    // changes made to the board in between. Of the four straight neighbours of (2, 2), only (1, 2)
    // and (2, 3) are empty.
    const auto cells = [&] {
        std::vector<std::string> names;
        for (const auto& cell : LRAS_Spread_emptyPos4Shoot::FilterDirectHasEnemy(
                 board().GetEmptyVHFor4({2, 2}), {2, 2})) {
            names.push_back(cell->mPos.ToString());
        }
        return names;
    };
    EXPECT_EQ(cells(), (Cells{"(1, 2)", "(2, 3)"})) << "no enemy behind either: the input";
    // Only the list of cell (0, 2) gains the enemy; its mPos is not touched. The walk left from
    // (2, 2) crosses the empty (1, 2) and meets it, and the result names the enemy's cell, not the
    // neighbour.
    board().GetZoneGrid(0, 2)->mEnemyList.push_back(Enemy(4, 4));
    EXPECT_EQ(cells(), (Cells{"(0, 2)"}));
    Enemy(4, 4)->mHp = 0;
    EXPECT_EQ(cells(), (Cells{"(1, 2)", "(2, 3)"})) << "a dead first enemy ends the walk";
    // Alive again, so that the launches below find an enemy behind (1, 2) and do not fall back to
    // the unfiltered cells.
    Enemy(4, 4)->mHp = 100;
    EXPECT_EQ(Launches(30), (Frames{1, 14}));  // 0.2 s apart
    EXPECT_EQ(Thrown<ERR_Spread_emptyPos4Shoot>(1).mZoneGird->mPos.ToString(), "(0, 2)");
}

TEST_F(SpreadSkillsTest, TheRandomTargetSkillsPickTheirEnemies) {
    Give<LRAS_Spread_randSameHorizHit>(5);
    // Five are asked for, but the row's two enemies are each hit once. The set hides the random
    // order, and its two entries show that nobody was picked twice.
    EXPECT_EQ(Launches(60).size(), 2u) << "row 2 holds two living enemies";
    const Cells row = Targets<ERR_Spread_jumpHit>();
    EXPECT_EQ(std::set<std::string>(row.begin(), row.end()),
              (std::set<std::string>{"(2, 2)", "(3, 2)"}));

    Restart();
    Give<LRAS_Spread_assist2HitForUp>(3);
    // Here the count is not capped by the enemies: three shots go to a row that holds two, so at
    // least one of them is picked again.
    EXPECT_EQ(Launches(40).size(), 3u);
    for (const std::string& cell : Targets<ERR_Spread_jumpHit>()) {
        EXPECT_TRUE(cell == "(1, 1)" || cell == "(2, 1)") << cell << ": the row above only";
    }

    Restart();
    Give<LRAS_Spread_globalRandFarHit>(6);
    // The pick is not scripted, so only an upper bound can be tested. The predicate is true for
    // cells at a distance, such as (4, 4) and (2, 0) from (2, 2), and false for the adjacent (1,
    // 1).
    EXPECT_LE(Launches(40).size(), 1u);
    EXPECT_TRUE(LRAS_Spread_globalRandFarHit::isTargetAround({2, 2}, {4, 4}));
    EXPECT_TRUE(LRAS_Spread_globalRandFarHit::isTargetAround({2, 2}, {2, 0}));
    EXPECT_FALSE(LRAS_Spread_globalRandFarHit::isTargetAround({2, 2}, {1, 1}));

    Restart();
    Give<LRAS_Spread_randHit8Around>(2);
    // These are all the enemies next to (2, 2). The living one at (4, 4) is left as a lure that
    // must not be chosen.
    for (const auto& at : {Vector2I{1, 1}, Vector2I{2, 1}, Vector2I{3, 2}})
        Enemy(at.x, at.y)->mHp = 0;
    EXPECT_EQ(Launches(30).size(), 2u) << "only dead neighbours: aimed at them anyway";
    for (const std::string& cell : Targets<ERR_Spread_randHit8Around>()) EXPECT_NE(cell, "(4, 4)");
}

TEST_F(SpreadSkillsTest, TheBoardWideElementsStrikeDirectly) {
    Give<LRAS_Spread_globalRandForFire>(3);
    // A count of 3 files four runs: one extra at frame 1, then three that are 7 frames apart. The
    // set below shows that all four strike the same enemy.
    EXPECT_EQ(Filed(40), (Frames{1, 1, 8, 15})) << "the first at once";
    std::set<EnemyUnit*> struck;
    for (const auto& run : Vessel("S1")->mRunList) struck.insert(run->mTargetEnemy.lock().get());
    EXPECT_EQ(struck.size(), 1u);

    Restart();
    Give<LRAS_Spread_globalRandForIce>(3);
    EXPECT_EQ(Filed(40), (Frames{1, 8, 15}));

    Restart();
    Give<LRAS_Spread_globalRandForLight>(3);
    // Only (4, 4) stays alive, which settles the random pick and leaves no living neighbour, so
    // one run is filed although the count is 3.
    for (const auto& at : {Vector2I{2, 2}, Vector2I{1, 1}, Vector2I{2, 1}, Vector2I{3, 2}}) {
        Enemy(at.x, at.y)->mHp = 0;
    }
    EXPECT_EQ(Filed(40), (Frames{1})) << "an isolated first target: once";
}

TEST_F(SpreadSkillsTest, TheRowAndColumnSkillsShowTheHitsTwice) {
    LRA_AtkerRoot& ability = Give<LRAS_Spread_randSameVerticalHit>(2);
    // A template of bare placeholders shows the values alone, whatever text the skill is
    // configured with.
    ability._desc = "{0}|{1}";
    EXPECT_EQ(ability.GetDesc(*Vessel("S1")->runData()->mLRSkillCell, 0.0f), "2|2");
    LRA_AtkerRoot& armour = Give<LRAS_Singlepb_higharmor>(2, 10.9f, 2.5f);
    armour._desc = "{0}|{1}|{2}";
    // The fractions are cut off, not rounded: 10.9 is shown as 10 and 2.5 as 2.
    EXPECT_EQ(armour.GetDesc(*Vessel("S1")->runData()->mLRSkillCell, 0.0f), "2|10|2");
}

}  // namespace
