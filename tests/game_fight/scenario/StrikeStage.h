#pragma once
// The whole road of an attack on the headless fight stage (FightStageFixture), on the named
// scenes of FightScenes.h: the strike scene (its weapon's base attack 50, so a hit of
// 50 x 2 s = 100, against one fixture enemy of 150 hit points on level 9-1) or the pack's
// machine fully placed. The save's farthest level is 9-1.
//
//   UseStrikeStage();   // in SetUp, before Launch
//   Launch();
//   Play(9, 1, 0);

#include <string>
#include <vector>

#include "game/fight/attack/pipe/AssailantMgr.h"
#include "game/fight/machine/ChaWeaponGrid.h"
#include "tests/game_fight/support/FightStageFixture.h"

namespace fight_testing {

class StrikeStage : public fight_testing::FightStageFixture {
protected:
    static constexpr int kSection = 9;
    static constexpr int kLevel = 1;
    static constexpr int kEnemyHp = 150;
    static constexpr int kMoney = 10;

    // The fight fixtures with StrikeScene().
    void UseStrikeStage();
    // The fight fixtures with PackMachineScene(cells, hpBase).
    void UsePackMachineStage(const std::vector<Vector2I>& cells, float hpBase);

    AssailantMgr& chains() const { return *fight().mAssMgr; }
    // The machine's weapon cell, or null while no machine stands.
    ChaWeaponGrid* WeaponCell() const;
    std::shared_ptr<EnemyUnit> Enemy() const;
};

}  // namespace fight_testing
