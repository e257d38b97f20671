// The single-target weapon abilities fired on a small board: whom each chooses (by its search
// list, its hit points, rates, armour or resistances, with the draws scripted), how many hits it
// files at the strike and with which rule; and what they do without a target, on a dead board,
// when the target dies on the way and when the chain has ended before the strike.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/fight/abilities/LRAW_SingleTarget.h"
#include "game/fight/attack/pipe/AssailantPipe.h"
#include "game/fight/attack/pipe/Assailantvessel.h"
#include "tests/game_fight/abilities/AbilityFixture.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using ability_testing::AbilityFixture;
using testing_support::ScriptedRandom;
using T = SearchdynamicType;

// Adds a way to change one enemy's values to the shared fixture, so that a case can make exactly
// one enemy, or a known tie, fit the ability's choice.
class SingleTargetAbilityTest : public AbilityFixture {
protected:
    // Sets a value of the enemy at (x, y).
    void Set(int x, int y, const std::function<void(EnemyUnit&)>& change) {
        // The result is dereferenced unchecked, so the cell must hold an enemy.
        change(*fight().mEnemyZone->GetEnemyAtPos({x, y}));
    }
};

// The board (alive-list order): (2, 2), (1, 1), (2, 1), (3, 2), (4, 4); (4, 4) stands alone,
// (2, 2) and (2, 1) have three living neighbours each. The draws, in order: the search's own
// (a line mode draws one of its line), the member's (a random element draws even among one),
// then at the strike the append roll.
TEST_F(SingleTargetAbilityTest, EachMemberChoosesItsTargetAndFilesItsHits) {
    struct Case {
        const char* what;
        // Kept as a function because Arm works on the weapon cell of the current pipe: it may run
        // only after the loop has made this case's pipe.
        std::function<void()> arm;
        // Queued in the order they are consumed. An index counts from 0 within the candidates that
        // are left, in alive-list order.
        std::vector<engine::ScriptedDraw> draws;
        std::string hits;
    };
    const auto hp = [&](int x, int y, int value) {
        Set(x, y, [&](EnemyUnit& e) { e.mHp = value; });
    };
    // In the append cases one hit is certain and the chance adds more. A chance of 1.5 adds one
    // sure hit and rolls for the remaining 0.5: a draw of 0.5 still wins (three hits), 0.51 loses
    // (two). 0.5 + 0.5 makes a whole 1, so nothing is rolled. For the double ability at p = 0.2, r
    // up to 20 gives two hits, 21 to 30 three and above 30 one; at p = 0 the first step is 0, and
    // r = 0 still falls in it.
    const std::vector<Case> cases{
        {"seekBeAlone: the lonely one",
         [&] { Arm<LRAW_seekBeAlone>({Mode(T::alone)}); },
         {1},
         "ARW_DefultNoTrack (4, 4)"},
        {"globalRandOne: the first of the top row",
         [&] { Arm<LRAW_globalRandOne>({Mode(T::Up_f)}); },
         {1},
         "ARW_DefultNoTrack (2, 1)"},
        {"seekHpHighest",
         [&] {
             // Lowers the other four to 90, which leaves (3, 2) alone at 100 and so needs no draw.
             for (const Vector2I c : {Vector2I{2, 2}, {1, 1}, {2, 1}, {4, 4}}) hp(c.x, c.y, 90);
             Arm<LRAW_seekHpHighest>({Mode(T::hp_highest)});
         },
         {},
         "ARW_DefultNoTrack (3, 2)"},
        {"seekEnclosure: the second of the most surrounded",
         [&] { Arm<LRAW_seekEnclosure>({Mode(T::surround)}); },
         {1},
         "ARW_DefultNoTrack (2, 1)"},
        {"seekLeftfor1",
         [&] { Arm<LRAW_seekLeftfor1>({Mode(T::Left_f)}); },
         {0, 0},
         "ARW_DefultNoTrack (1, 1)"},
        {"seekRightfor1",
         [&] { Arm<LRAW_seekRightfor1>({Mode(T::Right_f)}); },
         {0, 0},
         "ARW_DefultNoTrack (4, 4)"},
        {"seekdownfor1",
         [&] { Arm<LRAW_seekdownfor1>({Mode(T::Down_f)}); },
         {0, 0},
         "ARW_DefultNoTrack (4, 4)"},
        {"seekupfor1: the first of the top row",
         [&] { Arm<LRAW_seekupfor1>({Mode(T::Up_f)}); },
         {0, 0},
         "ARW_DefultNoTrack (1, 1)"},
        {"seekupfor1 by its second mode",
         [&] {
             // Index 1 takes the Right_f mode, whose column holds only (4, 4). Index 0 would give
             // (1, 1), as in the case before.
             Arm<LRAW_seekupfor1>({Mode(T::Up_f), Mode(T::Right_f)}, 0.0f, 0.0f, 1);
         },
         {0, 0},
         "ARW_DefultNoTrack (4, 4)"},
        {"seekHpLowest",
         [&] {
             // 20 against 100 for the others makes a single lowest enemy. The ability gets no
             // search modes and still finds it.
             hp(3, 2, 20);
             Arm<LRAW_seekHpLowest>({});
         },
         {},
         "ARW_DefultNoTrack (3, 2)"},
        {"seekHpRateHighest: above 60 %, exactly 60 % left out",
         [&] {
             // Rates of 50 % and 60 % drop out, leaving (2, 1), (3, 2) and (4, 4), so draw 2 is
             // (4, 4). If exactly 60 % counted, (1, 1) would join the list and draw 2 would be (3,
             // 2).
             hp(2, 2, 50);
             hp(1, 1, 60);
             Arm<LRAW_seekHpRateHighest>({});
         },
         {2},
         "ARW_DefultNoTrack (4, 4)"},
        {"seekHpRateLowest: below 40 %",
         [&] {
             // 39 of 100 is just under the limit, so (1, 1) is the only candidate, yet a draw is
             // still used on it.
             hp(1, 1, 39);
             Arm<LRAW_seekHpRateLowest>({});
         },
         {0},
         "ARW_DefultNoTrack (1, 1)"},
        {"weak_higharmor: the second of two with armour 30",
         [&] {
             // The two at 30 tie and draw 1 takes the second, (3, 2). The 10 at (1, 1) shows that
             // having some armour is not enough.
             Set(2, 2, [](EnemyUnit& e) { e.mArmorValue = 30; });
             Set(3, 2, [](EnemyUnit& e) { e.mArmorValue = 30; });
             Set(1, 1, [](EnemyUnit& e) { e.mArmorValue = 10; });
             Arm<LRAW_weak_higharmor>({});
         },
         {1},
         "ARW_DefultNoTrack (3, 2)"},
        {"weak_lowfire: the first of two weak to fire",
         [&] {
             // (2, 1) precedes (4, 4) in the alive list, so draw 0 takes it.
             Set(2, 1, [](EnemyUnit& e) { e.mResiFire = -20; });
             Set(4, 4, [](EnemyUnit& e) { e.mResiFire = -20; });
             Arm<LRAW_weak_lowfire>({});
         },
         {0},
         "ARW_DefultNoTrack (2, 1)"},
        {"weak_lowice",
         [&] {
             // The fire value of -50 is the lower number but must not count here; only the -5 for
             // ice does.
             Set(1, 1, [](EnemyUnit& e) { e.mResiIce = -5; });
             Set(2, 2, [](EnemyUnit& e) { e.mResiFire = -50; });
             Arm<LRAW_weak_lowice>({});
         },
         {0},
         "ARW_DefultNoTrack (1, 1)"},
        {"weak_lowlight: an enemy above 9999 never counts",
         [&] {
             // Four enemies at 10000 drop out, so draw 0 is taken from (3, 2) alone.
             for (const Vector2I c : {Vector2I{2, 2}, {1, 1}, {2, 1}, {4, 4}})
                 Set(c.x, c.y, [](EnemyUnit& e) { e.mResiLight = 10000; });
             Arm<LRAW_weak_lowlight>({});
         },
         {0},
         "ARW_DefultNoTrack (3, 2)"},
        // The shuffle swaps position 0 with 3 (a draw of 3), then leaves 1 to 4 in place.
        {"globalMoreHightRateHp: the first of the shuffled live list",
         [&] { Arm<LRAW_globalMoreHightRateHp>({}); },
         {3, 6, 7, 8, 9},
         "ARW_globalMoreHightRateHp first (3, 2)"},
        {"globalMorelowRateHp",
         [&] { Arm<LRAW_globalMorelowRateHp>({}); },
         {3, 6, 7, 8, 9},
         "ARW_globalMorelowRateHp first (3, 2)"},
        {"globalOneMoreTarget: record 0.5 and definition 0.5 make two, no draw",
         [&] { Arm<LRAW_globalOneMoreTarget>({Mode(T::alone)}, 0.5f, 0.5f); },
         {0},
         "ARW_globalOneMoreTarget first (4, 4), ARW_globalOneMoreTarget first (4, 4)"},
        {"an append chance of 1.5 with a lucky draw: three hits",
         [&] { Arm<LRAW_seekLeftfor1>({Mode(T::Left_f)}, 1.5f); },
         {0, 0, 0.5f},
         "ARW_DefultNoTrack (1, 1), ARW_DefultNoTrack (1, 1), ARW_DefultNoTrack (1, 1)"},
        {"an append chance of 1.5 with an unlucky draw: two hits",
         [&] { Arm<LRAW_seekLeftfor1>({Mode(T::Left_f)}, 1.5f); },
         {0, 0, 0.51f},
         "ARW_DefultNoTrack (1, 1), ARW_DefultNoTrack (1, 1)"},
        // p = 0.2: steps 20, 30, 100.
        {"globalOneMoreTargetdouble: r = 20 gives two",
         [&] { Arm<LRAW_globalOneMoreTargetdouble>({Mode(T::Down_f)}, 0.2f); },
         {0, 20},
         "ARW_DefultNoTrack (4, 4), ARW_DefultNoTrack (4, 4)"},
        {"globalOneMoreTargetdouble: r = 21 gives three",
         [&] { Arm<LRAW_globalOneMoreTargetdouble>({Mode(T::Down_f)}, 0.2f); },
         {0, 21},
         "ARW_DefultNoTrack (4, 4), ARW_DefultNoTrack (4, 4), ARW_DefultNoTrack (4, 4)"},
        {"globalOneMoreTargetdouble: r = 31 gives one",
         [&] { Arm<LRAW_globalOneMoreTargetdouble>({Mode(T::Down_f)}, 0.2f); },
         {0, 31},
         "ARW_DefultNoTrack (4, 4)"},
        {"globalOneMoreTargetdouble: p = 0 and r = 0 gives two",
         [&] { Arm<LRAW_globalOneMoreTargetdouble>({Mode(T::Down_f)}); },
         {0, 0},
         "ARW_DefultNoTrack (4, 4), ARW_DefultNoTrack (4, 4)"},
    };
    // Cases must not inherit changed enemies: seekHpLowest leaves (3, 2) at 20, while the next
    // case needs it back above 60 % for its draw 2 to mean (4, 4).
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const Vector2I cell : {Vector2I{2, 2}, {1, 1}, {2, 1}, {3, 2}, {4, 4}})
            Enemy(cell.x, cell.y);
        // A new pipe starts with no runs; with the old ones still listed, StepUntilStruck would
        // return 0 at once.
        WeaponPipe(0);
        NoCrit();
        c.arm();
        // Created after arming and just before the pipe fires, so the script serves the firing
        // alone. It lives for one case, so no draw passes to the next.
        ScriptedRandom random;
        for (const engine::ScriptedDraw& draw : c.draws) random.Queue({draw});
        Fire();
        // A result of -1 means that nothing struck. The assertion then leaves the whole test, so
        // the remaining cases do not run.
        ASSERT_GE(StepUntilStruck(), 0);
        EXPECT_EQ(Hits(), c.hits);
        // Catches an ability that draws less often than scripted, even when its hits are right.
        EXPECT_EQ(random.remaining(), 0u);
        mgr_.Clear();
    }
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(SingleTargetAbilityTest, WithoutATargetTheWeaponStaysAndFilesNothing) {
    // A search over empty cells finds nothing, though enemies live elsewhere.
    Arm<LRAW_seekLeftfor1>({Range({{0, 0}, {4, 0}})});
    Fire();
    EXPECT_NE(WeaponCell().weaponObj(), nullptr);
    Step(64);
    EXPECT_TRUE(pipe_->mWeaponves->mRunList.empty());
    // The model is still in the cell after 64 frames: without a target the weapon does not leave.
    EXPECT_NE(WeaponCell().weaponObj(), nullptr);

    // No mode at all finds nothing either.
    WeaponPipe(0);
    Arm<LRAW_seekBeAlone>({});
    Fire();
    Step(64);
    EXPECT_TRUE(pipe_->mWeaponves->mRunList.empty());
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(SingleTargetAbilityTest, ATargetThatDiesOnTheWayStillGetsItsHits) {
    Arm<LRAW_seekRightfor1>({Mode(T::Right_f)});
    Fire();
    // The shared pointer keeps the enemy readable after its death.
    const auto target = fight().mEnemyZone->GetEnemyAtPos({4, 4});
    // The target was chosen by Fire, so this death falls between the choice and the strike.
    target->mHp = 0;
    ASSERT_GE(StepUntilStruck(), 0);
    EXPECT_EQ(Hits(), "ARW_DefultNoTrack (4, 4)");
    // Gives the filed run time to act on the dead target; its hit points must stay at 0 and no
    // damage entry may remain.
    Step(8);
    EXPECT_EQ(target->mHp, 0);
    EXPECT_TRUE(pipe_->mWeaponves->_dmgList.empty());
}

TEST_F(SingleTargetAbilityTest, AStrikeAfterTheChainEndedFilesNothing) {
    Arm<LRAW_seekRightfor1>({Mode(T::Right_f)});
    Fire();
    // Holds the vessel past pipe_.reset(), so that its run list can still be read at the end.
    const std::shared_ptr<Assailantvessel> weapon = pipe_->mWeaponves;
    mgr_.Clear();  // the board was won while the weapon flew
    pipe_.reset();
    // Long enough for the flight to end, so an empty list means the strike filed nothing, not that
    // it was still to come.
    Step(120);
    EXPECT_TRUE(weapon->mRunList.empty());
    EXPECT_TRUE(log_.errors().empty());
}

}  // namespace
