#pragma once
// The whole road of an attack on the headless fight stage (FightStageFixture): a fixture machine
// "StrikeMachine" whose one weapon cell (0, 1) links to one empty skill cell (0, 2), its weapon
// "deploy_weapon_strike" (energy 1, charge 1 s, cool 1 s, physics, the pack's sword model and
// sounds, LRAW_seekBeAlone over the mode "alone") placed from the bag record "strike" (base
// attack 50, so a hit of 50 x 2 s = 100; an affix of critical rate -1, so no hit is critical),
// and the level 9-1: one page, one enemy (the fixture enemy, hit-point rate 1) at (2, 2) of
// 150 hit points, 10 money, 300 experience. The save's farthest level is 9-1.
//
//   UseStrikeStage();   // in SetUp, before Launch
//   Launch();
//   Play(9, 1, 0);

#include <string>
#include <vector>

#include "game/fight/attack/pipe/AssailantMgr.h"
#include "game/fight/machine/ChaWeaponGrid.h"
#include "tests/game_fight/support/FightStageFixture.h"

namespace strike_testing {

class StrikeStage : public fight_testing::FightStageFixture {
protected:
    static constexpr int kSection = 9;
    static constexpr int kLevel = 1;
    static constexpr int kEnemyHp = 150;
    static constexpr int kMoney = 10;

    // The fight fixtures with the machine, the weapon, its bag record and layout, and the level.
    void UseStrikeStage();
    // The fight fixtures with the pack's machine (BaseEnchantMachine, level 1) fully placed: the
    // sword at (0, 1) and the frost spear at (1, 1) (base attack 30 each), the thump skill on the
    // four skill cells; the level 9-1 a 6x6 page of the fixture enemy on `cells`, of
    // `hpBase` hit points each.
    void UsePackMachineStage(const std::vector<Vector2I>& cells, float hpBase);

    AssailantMgr& chains() const { return *fight().mAssMgr; }
    // The machine's weapon cell, or null while no machine stands.
    ChaWeaponGrid* WeaponCell() const;
    std::shared_ptr<EnemyUnit> Enemy() const;
};

}  // namespace strike_testing
