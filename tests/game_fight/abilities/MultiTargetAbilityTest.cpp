// The multi-target and line weapon abilities on the small board (AbilityFixture.h: enemies at
// (2, 2), (1, 1), (2, 1), (3, 2), (4, 4)): the cells or the line each strikes and the rules it
// files at the arrival, the line's score (living members first), the centre and its neighbour
// of the round weapon, the zone's cells from live, dead and empty ones, and the list weapons on
// a cell whose enemy died on the way. The hits are listed in the order their arrows arrive (the
// nearer cells first).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/fight/abilities/LRAW_MultiTarget.h"
#include "game/fight/attack/pipe/AssailantPipe.h"
#include "game/fight/attack/pipe/Assailantvessel.h"
#include "game/fight/machine/ChaGridRunCache.h"
#include "game/fight/machine/ChaGridRunTime.h"
#include "tests/game_fight/abilities/AbilityFixture.h"

namespace {

using ability_testing::AbilityFixture;
using T = SearchdynamicType;

class MultiTargetAbilityTest : public AbilityFixture {
protected:
    // Fires, then frames until every strike has arrived (the model gone and 40 more).
    std::string Strikes() {
        Fire();
        StepUntilStruck(400);
        Step(120);
        return Hits();
    }
};

TEST_F(MultiTargetAbilityTest, EachWeaponStrikesItsCellsAtTheArrival) {
    struct Case {
        const char* what;
        std::function<void()> arm;
        std::string hits;
    };
    const auto all = [] { return Range({{2, 2}, {1, 1}, {2, 1}, {3, 2}, {4, 4}}); };
    const auto baseHits = [&](int hits) {
        static_cast<ChaGridRunTime&>(WeaponCell()).runData()->mLRWeaponCell->_baseHits = hits;
    };
    const std::vector<Case> cases{
        {"global2DifTarget: the first two of the search",
         [&] { Arm<LRAW_global2DifTarget>({all()}, 0.0f, 0.0f, 0, "test_bow"); },
         "ARW_DefultNoTrack (2, 2), ARW_DefultNoTrack (1, 1)"},
        {"global2DifTarget with appends 10: the whole search",
         [&] { Arm<LRAW_global2DifTarget>({all()}, 10.0f, 0.0f, 0, "test_bow"); },
         "ARW_DefultNoTrack (2, 1), ARW_DefultNoTrack (2, 2), ARW_DefultNoTrack (1, 1), "
         "ARW_DefultNoTrack (3, 2), ARW_DefultNoTrack (4, 4)"},
        {"global3DifTarget: the definition's three",
         [&] {
             Arm<LRAW_global3DifTarget>({all()}, 0.0f, 0.0f, 0, "test_bow");
             baseHits(3);
         },
         "ARW_DefultNoTrack (2, 1), ARW_DefultNoTrack (2, 2), ARW_DefultNoTrack (1, 1)"},
        {"ShootToZone: the live cells, then the dead one, then an empty range cell",
         [&] {
             Arm<LRAW_ShootToZone>({Range({{2, 2}, {1, 1}, {4, 4}, {0, 0}})}, 0.0f, 0.0f, 0,
                                   "test_bow");
             baseHits(4);
             Enemy(1, 1)->mHp = 0;
         },
         "ARW_DefultNoTrack (2, 2), ARW_DefultNoTrack (4, 4)"},
        {"globalOneMoreRound: a centre of three living neighbours, then one of them",
         [&] { Arm<LRAW_globalOneMoreRound>({all()}, 0.0f, 0.0f, 0, "test_bow"); },
         "ARW_DefultNoTrack (2, 1), ARW_DefultNoTrack (1, 1)"},
        {"nextTo2Horiz: one of the two living pairs", [&] { Arm<LRAW_nextTo2Horiz>({all()}); },
         "ARW_nextTo2Horiz (1, 1), ARW_nextTo2Horiz (2, 1)"},
        {"nextTo2Horiz: the living pair before the half-dead one",
         [&] {
             Arm<LRAW_nextTo2Horiz>({all()});
             Enemy(1, 1)->mHp = 0;
         },
         "ARW_nextTo2Horiz (2, 2), ARW_nextTo2Horiz (3, 2)"},
        {"nextTo2Vertical", [&] { Arm<LRAW_nextTo2Vertical>({all()}); },
         "ARW_nextTo2Vertical (2, 1), ARW_nextTo2Vertical (2, 2)"},
        {"nextTo3Horiz: no triple, so the pairs", [&] { Arm<LRAW_nextTo3Horiz>({all()}); },
         "ARW_nextTo3Horiz (1, 1), ARW_nextTo3Horiz (2, 1)"},
        {"nextTo3Vertical", [&] { Arm<LRAW_nextTo3Vertical>({all()}); },
         "ARW_nextTo3Vertical (2, 1), ARW_nextTo3Vertical (2, 2)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        c.arm();
        EXPECT_EQ(Strikes(), c.hits);
    }
}

}  // namespace
