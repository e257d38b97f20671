#pragma once
// Hits of attack pipes on the headless fight stage (FightStageFixture): the board of a test level
// (section 9, level 1, one 5×5 page) fought from frame 1 of Fighting, pipes of code-built cells
// (PipeBench) on a manager of the fixture's own that knows the stage's board, and the hit rules
// running as the stage's fight routines at 1/64 s.
//
// The board: enemies at (2, 2) (the centre), (1, 1), (2, 1) and (3, 2) around it, and (4, 4)
// alone; each is set by Enemy(x, y) to 100 of 100 hit points, no armour, avoidance or
// resistance, unless the test sets it otherwise.
//
// Sure hits: with no avoidance and no statistics a hit's chance is 1 (always lands) and its
// critical chance 0.05; NoCrit() lowers the tray's critical rate so that no hit is critical and
// NoHit() the tray's hit rate so that none lands, without scripting the generator the stage
// shares with everything else.

#include <memory>

#include "game/fight/board/enemy/EnemyUnit.h"
#include "tests/game_fight/attack/pipe/PipeBench.h"
#include "tests/game_fight/support/FightStageFixture.h"

namespace rule_testing {

class HitFixture : public fight_testing::FightStageFixture, public pipe_testing::PipeBench {
protected:
    void SetUp() override;
    void TearDown() override;

    // The enemy standing at (x, y), reset to 100 of 100 hit points and plain defences.
    std::shared_ptr<EnemyUnit> Enemy(int x, int y);
    // A pipe of a weapon cell "W" (attack `attack`, rate 1, physics) on a tray, with `skills`
    // skill cells "S1", "S2", ... (rate 1) chained below it.
    std::shared_ptr<AssailantPipe> WeaponPipe(int skills, int attack = 30);
    std::shared_ptr<Assailantvessel> Vessel(const std::string& name) const;
    // The times a skill vessel was triggered so far.
    int Triggers(const std::string& name) const;
    void NoCrit();
    void NoHit();
    int Hp(const std::shared_ptr<EnemyUnit>& enemy) const { return enemy->mHp; }

    std::shared_ptr<AssailantPipe> pipe_;
    AssaultChargeTray* tray_ = nullptr;
    std::vector<std::shared_ptr<floatlv>> layers_;
};

}  // namespace rule_testing
