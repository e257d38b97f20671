#include "tests/game_fight/support/MachineRunFixture.h"

#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace game_fight_testing {

void MachineRunFixture::SetUp() {
    FightFixture::SetUp();
    UseEmptyRoot();
    WriteJson(ChargeMachineRes::kLinkLinePath, LinkLineTemplate());
    WriteJson("Materials/Fill", FillMaterial());
    WriteJson("Prefab/WeaponModel/TestModel", WeaponModel());
    WriteSkill({FightChargeModelRun::mDefultValue, 0});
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
    ReloadAffixes();
}

BagWeaponSaveStruct& MachineRunFixture::AddWeapon(const std::string& guid,
                                                  const std::string& resName,
                                                  std::vector<AffixSaveStruct> affixes) {
    BagWeaponSaveStruct weapon;
    weapon._Guid = guid;
    weapon._resName = resName;
    weapon._affixs = std::move(affixes);
    Bag().AddWeapons(std::move(weapon));
    return *Bag().GetBagWeaponSaveFormGuid(guid);
}

void MachineRunFixture::AddSkill(const std::string& guid, const std::string& resName, int exEnergy,
                                 float exAtk) {
    BagSkillSaveStruct skill;
    skill._Guid = guid;
    skill._resName = resName;
    skill._exEnergy = exEnergy;
    skill._exAtk = exAtk;
    Bag().AddSkill(std::move(skill));
}

void MachineRunFixture::Place(const MachineSpec& machine,
                              std::vector<ChargeDeployGrid> placements) {
    ChargeDeploySingle layout;
    layout.mSelectEnchantSysName = machine.name;
    layout.mMaxLevel = machine.level;
    layout.Init();
    layout.mPages[0].mCDGridList = std::move(placements);
    Common().mChargEdeploy.mEdepolyList = {std::move(layout)};
    Common().mChargEdeploy.mSelectEnchantSysName = machine.name;
}

FightChargeModelRun& MachineRunFixture::MakeRunner() {
    MakeChargeSystem();
    engine::GameObject* host = engine::GameObject::Create("FightChargeModelRun");
    runner_ = host->AddComponent<FightChargeModelRun>();
    engine::GameObject* root = engine::GameObject::Create("MachineRoot");
    root->transform()->SetParent(host->transform(), false);
    runner_->mChargeMachineRoot = root;
    runner_->SetAssaultFire([this](AssaultChargeTray& tray) { return Fire(tray); });
    return *runner_;
}

bool MachineRunFixture::Fire(AssaultChargeTray& tray) {
    const bool built = fireAnswers_.empty() || fireAnswers_.front();
    if (!fireAnswers_.empty()) fireAnswers_.erase(fireAnswers_.begin());
    if (!built) return false;
    std::string line = tray.weapongrid()->gameObject()->name() + ":";
    for (const AssaultGridUnitActive& active : tray.pathLinks()) {
        line += " " + active.mGridUnit->skillGrid()->gameObject()->name() + "x" +
                std::to_string(active.mEnergyPack->GetShareCount());
    }
    fired_.push_back(line);
    return true;
}

}  // namespace game_fight_testing
