#pragma once
// Projectiles thrown on the stage fixture's hit board (FightStageFixture::SetUpHit: enemies at
// (2, 2), (1, 1), (2, 1), (3, 2) and (4, 4), 100 of 100 hit points, no hit critical): a pipe of the
// weapon cell "W" and one skill cell "S1" whose skill throws the pack's skill orb
// (Prefab/Emitter/Emitter_SkillOrb) and has `baseHits` base hits, and an origin run of the weapon
// that never strikes itself (held), so that the hits a projectile files in S1 are the only ones.
//
//   auto rule = std::make_shared<ERR_Spread_springHit4VH>();
//   rule->mTarget = Enemy(2, 2);
//   EXPECT_EQ(Flight(rule, Enemy(2, 2)), (Lines{"32 hit (2, 1)", "64 hit (2, 2)", "64 over"}));

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/fight/attack/projectile/EmitterRuleBase.h"
#include "game/fight/attack/run/AssailantAtkRun.h"
#include "tests/game_fight/support/FightStageFixture.h"

namespace fight_testing {

class ProjectileFixture : public fight_testing::FightStageFixture {
protected:
    void SetUp() override {
        FightStageFixture::SetUp();
        SetUpHit();
    }

    using Lines = std::vector<std::string>;

    // The pipe, the skill's base hits and the origin run; once per test (or per Restart).
    void SetUpPipe(int baseHits);

    // Hands `rule` to S1's vessel with the origin run; what the builder returns.
    void Throw(const std::shared_ptr<EmitterRuleBase>& rule,
               const std::shared_ptr<EnemyUnit>& target);
    // Throws, then runs frames until the rule is over (at most `limit`), calling `eachFrame`
    // after each (and with 0 before the first): a line "<frame> hit (x, y)" for each run S1
    // files ("... dead" when its target is dead then), and "<frame> over". Frame 1 is the one
    // the throw happens in (the rule's first step, and a motion's first step, run there), so a
    // step of T seconds arrives on the first frame n with n / 64 >= T.
    Lines Flight(const std::shared_ptr<EmitterRuleBase>& rule,
                 const std::shared_ptr<EnemyUnit>& target,
                 const std::function<void(int)>& eachFrame = {}, int limit = 400);
    // The projectiles under the board's effect root.
    int Projectiles() const;
    // The origin run's undone appends: a group rooted at it with `rolled` appends.
    void Appends(int rolled);

    std::shared_ptr<AssailantAtkRun> from_;
};

}  // namespace fight_testing
