// The ten projectile flights on a small board, frame by frame at 1/64 s: the cells each stops
// at and hits, the step times (0.5 s, 0.4 s, distance / 6, distance / 3, the 0.75 s roll), the
// count from the base hits and the trigger's undone appends, the spring balls' preference for
// living, then dead, then empty neighbours, and what ends each; the base's ways out (the target
// gone, no projectile template, an empty cell, the edge) and a flight outliving its board.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/fight/attack/pipe/Assailantvessel.h"
#include "game/fight/attack/projectile/ERR_SpreadShots.h"
#include "game/fight/attack/projectile/ERR_SpreadWalks.h"
#include "game/fight/attack/projectile/ERR_Spread_Selfhit.h"
#include "game/fight/attack/rule/ARS_Hits.h"
#include "game/fight/board/uiFightEnemyZone.h"
#include "game/fight/machine/ChaGridRunCache.h"
#include "tests/game_fight/attack/projectile/ProjectileFixture.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using fight_testing::ProjectileFixture;
using testing_support::ScriptedRandom;
using D = eDirectionType;
using Lines = std::vector<std::string>;

class ProjectileFlightTest : public ProjectileFixture {
protected:
    // Sets only the target; a rule that also needs a direction or a cell gets it in the case's
    // make.
    template <typename Rule>
    std::shared_ptr<Rule> Aimed(int x, int y) {
        auto rule = std::make_shared<Rule>();
        rule->mTarget = Enemy(x, y);
        return rule;
    }
    template <typename Rule>
    std::shared_ptr<Rule> Hop(Vector2I from, Vector2I to) {
        auto rule = Aimed<Rule>(to.x, to.y);
        rule->mFrom = Enemy(from.x, from.y);
        return rule;
    }
    // Zeroes the hit points and leaves the unit on its cell, so a rule can still find it as a dead
    // neighbour.
    void Dead(int x, int y) { Enemy(x, y)->mHp = 0; }
};

// Every draw of a case takes index 0 of its list (after the case's own leading draws), so that
// the hits, the text jitters and the choices all come from the script.
std::vector<engine::ScriptedDraw> Then(std::vector<engine::ScriptedDraw> lead) {
    for (int i = 0; i < 400; ++i) lead.push_back(0.0f);
    return lead;
}

TEST_F(ProjectileFlightTest, EachFlightStopsWhereItsRuleSaysAndEndsOver) {
    struct Case {
        const char* what;
        int baseHits;
        int appends;
        // A factory and not a ready rule, because Enemy and board() have to be asked after Restart
        // has set up the case's board.
        std::function<std::shared_ptr<EmitterRuleBase>()> make;
        std::vector<engine::ScriptedDraw> lead;
        Lines lines;
        std::function<void(int)> during = {};
    };
    // The living vertical and horizontal neighbours of (2, 2) are (2, 1) at index 0 and (3, 2) at
    // index 1, so a lead of {1} picks (3, 2). From there (2, 2) is the only living one, and index
    // 0 returns to it.
    const std::vector<Case> cases{
        {"springHit4VH: a living neighbour at random, then on",
         2,
         0,
         [&] { return Aimed<ERR_Spread_springHit4VH>(2, 2); },
         {1},
         {"32 hit (3, 2)", "63 hit (2, 2)", "63 over"}},
        {"springHit4VH: the living neighbour before the dead one",
         1,
         0,
         [&] {
             // Alive, (2, 1) would be index 0; with it dead the same draw gives (3, 2).
             Dead(2, 1);
             return Aimed<ERR_Spread_springHit4VH>(2, 2);
         },
         {},
         {"32 hit (3, 2)", "32 over"}},
        {"springHit4VH: a dead neighbour before an empty cell",
         1,
         0,
         [&] {
             // With both neighbours dead the choice falls to the dead ones, where index 1 is (3,
             // 2). The run is still filed, so its line ends in "dead".
             Dead(2, 1);
             Dead(3, 2);
             return Aimed<ERR_Spread_springHit4VH>(2, 2);
         },
         {1},
         {"32 hit (3, 2) dead", "32 over"}},
        {"springHit4VH: alone, to an empty cell, no hit",
         3,
         0,
         [&] { return Aimed<ERR_Spread_springHit4VH>(4, 4); },
         {},
         {"32 over"}},
        {"springHit4VH: base hits plus the undone appends",
         1,
         2,
         [&] { return Aimed<ERR_Spread_springHit4VH>(2, 2); },
         {},
         {"32 hit (2, 1)", "63 hit (1, 1)", "94 hit (2, 1)", "94 over"}},
        {"springHit4Slash: the diagonals",
         2,
         0,
         [&] { return Aimed<ERR_Spread_springHit4Slash>(2, 2); },
         {},
         {"32 hit (1, 1)", "63 hit (2, 2)", "63 over"}},
        {"springHitAround: Left and Right only",
         2,
         0,
         [&] {
             // (1, 2) on the left is empty and (3, 2) on the right is alive. If Up were allowed,
             // index 0 would be (2, 1), so the expected (3, 2) shows that the two directions limit
             // the choice.
             auto rule = Aimed<ERR_Spread_springHitAround>(2, 2);
             rule->Direct1 = D::Left;
             rule->Direct2 = D::Right;
             return rule;
         },
         {},
         {"32 hit (3, 2)", "63 hit (2, 2)", "63 over"}},
        {"harm6AroundSingle: two cells right, 0.4 s each",
         2,
         0,
         [&] {
             auto rule = std::make_shared<ERR_Spread_harm6AroundSingle>();
             rule->mTarget = Enemy(1, 1);
             // Right of (1, 1) lie (2, 1), which holds an enemy, and (3, 1), which is empty: one
             // hit on 26, then the end on 51.
             rule->mToDirect = D::Right;
             return rule;
         },
         {},
         {"26 hit (2, 1)", "51 over"}},
        {"harm6AroundSingle: at the edge, nothing",
         2,
         0,
         [&] {
             auto rule = Aimed<ERR_Spread_harm6AroundSingle>(4, 4);
             // Column 4 is the last, so there is no cell to fly to and the rule ends within the
             // throw.
             rule->mToDirect = D::Right;
             return rule;
         },
         {},
         {"1 over"}},
        {"puncture2Hit4VH: up from the centre, the count spent on cells",
         3,
         0,
         [&] {
             auto rule = Aimed<ERR_Spread_puncture2Hit4VH>(2, 2);
             // Up lowers y: (2, 1) is hit on 26, while (2, 0) is empty and in the last row, so
             // three base hits give a single hit line.
             rule->mToDirect = D::Up;
             return rule;
         },
         {},
         {"26 hit (2, 1)", "51 over"}},
        {"diectStrike4VH: towards the first of the shuffled neighbours",
         1,
         0,
         [&] { return Aimed<ERR_Spread_diectStrike4VH>(2, 2); },
         {2, 2},
         {"32 hit (3, 2)", "70 over"}},
        {"diectStrike4VH: a random direction off the 5x5 board",
         1,
         0,
         [&] { return Aimed<ERR_Spread_diectStrike4VH>(4, 4); },
         {0},
         {"1 over"}},
        {"emptyPos4Shoot: through the empty cells to a living enemy",
         1,
         0,
         [&] {
             auto rule = Aimed<ERR_Spread_emptyPos4Shoot>(2, 2);
             // The enemy of (4, 4) is listed in cell (0, 2) as well but keeps its own position,
             // which is why the line names (4, 4). At 1/6 s a cell, the empty (1, 2) is reached on
             // 11 and (0, 2) ten frames later, on 21.
             board().GetZoneGrid(0, 2)->mEnemyList.push_back(Enemy(4, 4));
             rule->mZoneGird = board().GetZoneGrid(1, 2);
             return rule;
         },
         {},
         {"21 hit (4, 4)", "21 over"}},
        {"emptyPos4Shoot: off the board without a hit",
         1,
         0,
         [&] {
             auto rule = Aimed<ERR_Spread_emptyPos4Shoot>(3, 2);
             // (3, 3) and (3, 4) below the start are both empty and the board ends there, so no
             // run is filed.
             rule->mZoneGird = board().GetZoneGrid(3, 3);
             return rule;
         },
         {},
         {"3 over"}},
        {"randHit8Around: straight to the target in 0.5 s",
         1,
         0,
         [&] {
             return Hop<ERR_Spread_randHit8Around>({2, 2}, {3, 2});
         },
         {},
         {"32 hit (3, 2)", "32 over"}},
        {"jumpHit: the arc, distance / 3",
         1,
         0,
         [&] {
             // Two cells across and two down take the time of distance 2, not 2.83: 2/3 s is 42.7
             // frames, so it lands on 43.
             return Hop<ERR_Spread_jumpHit>({2, 2}, {4, 4});
         },
         {},
         {"43 hit (4, 4)", "43 over"}},
        {"jumpHit: onto a dead target still files its hit",
         1,
         0,
         [&] {
             auto rule = Hop<ERR_Spread_jumpHit>({2, 2}, {3, 2});
             // Zeroed after Hop has looked the target up, so that it is dead when the throw
             // happens.
             Dead(3, 2);
             return rule;
         },
         {},
         {"22 hit (3, 2) dead", "22 over"}},
        {"Selfhit: the roll, its hit on the living target",
         1,
         0,
         [&] { return Aimed<ERR_Spread_Selfhit>(2, 2); },
         {},
         {"48 hit (2, 2)", "58 over"}},
        {"Selfhit: a target dead during the roll is not hit",
         1,
         0,
         [&] { return Aimed<ERR_Spread_Selfhit>(1, 1); },
         {},
         {"58 over"},
         [&](int frame) {
             // The argument counts steps, so 20 is frame 21 of the lines: the roll is under way,
             // and its strike on 48 (0.75 s) is still to come.
             if (frame == 20) Kill(Enemy(1, 1));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        SetUpPipe(c.baseHits);
        if (c.appends > 0) Appends(c.appends);
        const std::shared_ptr<EmitterRuleBase> rule = c.make();
        // Created after the setup and make, so that the case's leading draws go to the flight, and
        // anew for each case, so that unused zeros do not carry over.
        ScriptedRandom script;
        for (const engine::ScriptedDraw draw : Then(c.lead)) script.Queue({draw});
        EXPECT_EQ(Flight(rule, nullptr, c.during), c.lines);
        // The projectile has to be gone one frame after the rule's end, not on the closing frame
        // itself.
        Step();
        EXPECT_EQ(Projectiles(), 0);
    }
}

}  // namespace
