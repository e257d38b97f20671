/*
 * Seeds an empty content root with the machine content tests share, and pairs each spec's builder
 * with the path its file belongs at. Replacing the affix table takes more than a write, because
 * its text may already be loaded.
 */
#include "tests/game_fight/support/MachineRunFixture.h"

#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace fight_testing {

void MachineRunFixture::SetUp() {
    FightRunnerFixture::SetUp();
    // Must precede the writes, which are meant for the empty root.
    UseEmptyRoot();
    WriteJson(ChargeMachineRes::kLinkLinePath, LinkLineTemplate());
    WriteJson("Materials/Fill", FillMaterial());
    WriteJson("Prefab/WeaponModel/TestModel", WeaponModel());
    WriteSkill({FightChargeModelRun::mDefultValue, 0});
    // No rows still writes a table, [], for the reload to read.
    WriteAffixes({});
}

void MachineRunFixture::WriteMachine(const MachineSpec& machine) {
    WriteJson(MachinePath(machine), MachineTemplate(machine));
}

void MachineRunFixture::WriteWeapon(const WeaponSpec& weapon) {
    WriteJson("Prefab/Weapon/" + weapon.name, WeaponDefinition(weapon));
}

void MachineRunFixture::WriteSkill(const SkillSpec& skill) {
    WriteJson("Prefab/Skills/" + skill.name, SkillDefinition(skill));
}

void MachineRunFixture::WriteAffixes(const std::vector<AffixRow>& rows) {
    WriteJson("Config_Json/affixability", AffixTable(rows));
    // The table's text was loaded before; loaded templates stay, unused texts go.
    engine::Resources::UnloadUnusedAssets();
    // Comes last, once the new file is written and the old text dropped.
    ReloadAffixes();
}

}  // namespace fight_testing
