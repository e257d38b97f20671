/*
 * Sets up the fight fixtures first and the scene second, for either of two machines, then looks up
 * the weapon cell and the enemy in the running fight.
 */
#include "tests/game_fight/scenario/StrikeStage.h"

#include "game/fight/board/uiFightEnemyZone.h"
#include "game/fight/machine/FightChargeModelRun.h"
#include "tests/game_fight/support/FightScenes.h"

namespace fight_testing {

void StrikeStage::UseStrikeStage() {
    UseFightFixtures();
    UseScene(StrikeScene());
}

void StrikeStage::UsePackMachineStage(const std::vector<Vector2I>& cells, float hpBase) {
    UseFightFixtures();
    UseScene(PackMachineScene(cells, hpBase));
}

// The pointer is borrowed from the machine's weapon list, so fetch it again once the machine
// changes.
ChaWeaponGrid* StrikeStage::WeaponCell() const {
    const FightChargeModelRun* runner = fight().mFightRun.get();
    const ChargeMachineRes* machine = runner ? runner->chargeMachineRes() : nullptr;
    return machine && !machine->mAllWeapons.empty() ? machine->mAllWeapons[0].get() : nullptr;
}

std::shared_ptr<EnemyUnit> StrikeStage::Enemy() const {
    return board().GetEnemyAtPos({2, 2});
}

}  // namespace fight_testing
