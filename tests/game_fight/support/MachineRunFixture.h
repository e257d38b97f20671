#pragma once
// The fight fixture over fixture content in an empty root: the link line template, the fill
// material, the default skill (energy 0), the weapon model "TestModel" and the test's own
// machines, weapons, skills and affix rows.
//
//   WriteMachine(machine);
//   AddWeapon("w1", "Sword");
//   Place(machine, {{0, 1, "w1"}});
//   MakeRunner().Reset();
//
// Templates and definitions stay loaded once read: write each path before its first use.

#include <string>
#include <vector>

#include "tests/game_fight/support/FightRunnerFixture.h"
#include "tests/game_fight/support/MachineFixture.h"

namespace fight_testing {

class MachineRunFixture : public FightRunnerFixture {
protected:
    void SetUp() override;

    void WriteMachine(const MachineSpec& machine);
    void WriteWeapon(const WeaponSpec& weapon);
    void WriteSkill(const SkillSpec& skill);
    // Replaces the affix table and reloads the affix module.
    void WriteAffixes(const std::vector<AffixRow>& rows);

    using FightRunnerFixture::Place;
    void Place(const MachineSpec& machine, std::vector<ChargeDeployGrid> placements) {
        Place(machine.name, machine.level, std::move(placements));
    }

private:
    void WriteJson(const std::string& path, const Json& json) {
        Write(path + ".json", json.dump(1));
    }
};

}  // namespace fight_testing
