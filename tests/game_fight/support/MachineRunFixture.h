#pragma once
// A machine runner over fixture content in an empty root: the link line template, the fill
// material, the default skill (energy 0), the weapon model "TestModel" and the test's own
// machines, weapons, skills and affix rows; a bag and a selected layout in the save; a runner
// on a scene object whose attack requests are answered by a script.
//
//   WriteMachine(machine);
//   AddWeapon("w1", "Sword");
//   Place(machine, {{0, 1, "w1"}});
//   FightChargeModelRun& runner = MakeRunner();
//   runner.Reset();
//
// Templates and definitions stay loaded once read: write each path before its first use.
//
// Fire script: each request takes the front of fireAnswers_ (true when it is empty) and is
// written into fired_ with the tray's weapon cell and, for each activated skill cell, its name
// and the pack's share count: "Weapon_0_1: S1x1 S2x2".

#include <string>
#include <vector>

#include "game/fight/machine/FightChargeModelRun.h"
#include "tests/game_fight/support/FightFixture.h"
#include "tests/game_fight/support/MachineFixture.h"

namespace game_fight_testing {

class MachineRunFixture : public FightFixture {
protected:
    void SetUp() override;

    void WriteMachine(const MachineSpec& machine);
    void WriteWeapon(const WeaponSpec& weapon);
    void WriteSkill(const SkillSpec& skill);
    // Replaces the affix table and reloads the affix module.
    void WriteAffixes(const std::vector<AffixRow>& rows);

    // Bag records; the returned record is valid until the bag's list changes.
    BagWeaponSaveStruct& AddWeapon(const std::string& guid, const std::string& resName,
                                   std::vector<AffixSaveStruct> affixes = {});
    void AddSkill(const std::string& guid, const std::string& resName, int exEnergy = 0,
                  float exAtk = 0.0f);
    // The machine becomes the selected one, its layout's current page holding the placements.
    void Place(const MachineSpec& machine, std::vector<ChargeDeployGrid> placements);

    // The charge module over the save, then a runner whose machine root is a child of its own.
    FightChargeModelRun& MakeRunner();
    // The runner's cell of that object name, or null.
    template <typename Cell>
    Cell* CellNamed(const std::string& name) const {
        ChargeMachineRes* machine = runner_ ? runner_->chargeMachineRes() : nullptr;
        if (!machine) return nullptr;
        for (Cell* cell : machine->gameObject()->GetComponentsInChildren<Cell>(true)) {
            if (cell->gameObject()->name() == name) return cell;
        }
        return nullptr;
    }

    std::vector<bool> fireAnswers_;
    std::vector<std::string> fired_;
    FightChargeModelRun* runner_ = nullptr;

private:
    void WriteJson(const std::string& path, const Json& json) {
        Write(path + ".json", json.dump(1));
    }
    bool Fire(AssaultChargeTray& tray);
};

}  // namespace game_fight_testing
