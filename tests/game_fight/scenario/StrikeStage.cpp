#include "tests/game_fight/scenario/StrikeStage.h"

#include "game/data/save/GameSave_Bagpack.h"
#include "game/data/save/GameSave_Common.h"
#include "game/fight/board/uiFightEnemyZone.h"
#include "game/fight/machine/FightChargeModelRun.h"
#include "tests/game_fight/support/MachineFixture.h"

namespace fight_testing {

namespace {

const fight_testing::MachineSpec kMachine{
    "StrikeMachine", 1, {{"W", {0, 1}, {"S"}}, {"S", {0, 2}, {}}}};

constexpr const char* kWeapon = R"({"components": [{"type": "LR_WeaponCell", "fields": {
  "_name": "strike", "_Energy": 1, "_ChargeTime": 1.0, "_CoolTime": 1.0, "_singleAtk": 1,
  "_baseHits": 1, "_harmType": "physics", "_prefabName": "steelgrain",
  "_SearchSys": [{"ref": 2}], "_AbilityObj": {"ref": 3},
  "_sound_fly": "Main_Sword_Attack", "_sound_hit": "Main_Sword_Hit"}}],
  "children": [
    {"name": "Alone", "id": 2, "components": [{"type": "LR_SearchSys", "fields": {
      "_searchMode": "dynamic", "_sdynamicType": "alone"}}]},
    {"name": "Ability", "components": [{"type": "LRAW_seekBeAlone", "id": 3, "fields": {
      "_abilitytype": "Weapon"}}]}]})";

// Level 9-1 of one page with the fixture enemy on each cell.
std::string Map(const std::vector<Vector2I>& cells, float hpBase, bool is66) {
    Json units = Json::array();
    for (const Vector2I cell : cells) {
        units.push_back({{"posI", {{"x", cell.x}, {"y", cell.y}}},
                         {"enemyCache", "emy_fixture"},
                         {"connectValue", 0},
                         {"buffs", Json::array()}});
    }
    const Json page{
        {"pageindex", 0}, {"isFormat66", is66}, {"mHpBaseValue", hpBase}, {"units", units}};
    const Json map{{"mapDesignType", "Main"},
                   {"sectionIndex", 9},
                   {"mapIndex", 1},
                   {"combatCorrect", 1},
                   {"expValue", 300},
                   {"currency", 10},
                   {"evaluates", {15.0, 30.0, 60.0}},
                   {"pageList", {page}}};
    return map.dump(1);
}

// The machine of `name` and `level` selected, its first page holding the placements.
void SelectLayout(const std::string& name, int level, std::vector<ChargeDeployGrid> placements) {
    ChargeDeploySingle layout;
    layout.mSelectEnchantSysName = name;
    layout.mMaxLevel = level;
    layout.Init();
    layout.mPages[0].mCDGridList = std::move(placements);
    GameSave_Common& common = *GameSave_Common::instance();
    common.mChargEdeploy.mEdepolyList = {std::move(layout)};
    common.mChargEdeploy.mSelectEnchantSysName = name;
}

BagWeaponSaveStruct Weapon(const std::string& guid, const std::string& resName, float baseAtk) {
    BagWeaponSaveStruct weapon;
    weapon._Guid = guid;
    weapon._resName = resName;
    weapon._baseAtk = baseAtk;
    return weapon;
}

}  // namespace

void StrikeStage::UseStrikeStage() {
    UseFightFixtures();
    Write(fight_testing::MachinePath(kMachine) + ".json",
          fight_testing::MachineTemplate(kMachine).dump(1));
    Write("Materials/Fill.json", fight_testing::FillMaterial().dump());
    Write("Prefab/Weapon/deploy_weapon_strike.json", kWeapon);
    Write("Maps/main/s9/MapDesign1.json", Map({{2, 2}}, 150.0f, false));

    BagWeaponSaveStruct weapon = Weapon("strike", "deploy_weapon_strike", 50.0f);
    AffixSaveStruct noCrit;
    noCrit._resName = "affix_critrate";
    noCrit._compressValue = -1.0f;
    weapon._affixs.push_back(noCrit);
    GameSave_Bagpack::instance()->AddWeapons(weapon);
    SelectLayout(kMachine.name, kMachine.level, {{0, 1, "strike"}});
    Farthest().NextLevelReset(kSection, kLevel);
}

void StrikeStage::UsePackMachineStage(const std::vector<Vector2I>& cells, float hpBase) {
    UseFightFixtures();
    Write("Maps/main/s9/MapDesign1.json", Map(cells, hpBase, true));
    GameSave_Bagpack& bag = *GameSave_Bagpack::instance();
    bag.AddWeapons(Weapon("sword", "deploy_weapon_steelgrain", 30.0f));
    bag.AddWeapons(Weapon("spear", "deploy_weapon_frostspear", 30.0f));
    std::vector<ChargeDeployGrid> placements{{0, 1, "sword"}, {1, 1, "spear"}};
    for (const Vector2I cell : {Vector2I{0, 2}, {1, 2}, {0, 3}, {1, 3}}) {
        BagSkillSaveStruct skill;
        skill._Guid = "thump " + cell.ToString();
        skill._resName = "deploy_enchan_thump2hits";
        bag.AddSkill(skill);
        placements.push_back({cell.x, cell.y, skill._Guid});
    }
    SelectLayout(ChargeDeploySaveStruct::kDefaultMachine, 1, std::move(placements));
    Farthest().NextLevelReset(kSection, kLevel);
}

ChaWeaponGrid* StrikeStage::WeaponCell() const {
    const FightChargeModelRun* runner = fight().mFightRun.get();
    const ChargeMachineRes* machine = runner ? runner->chargeMachineRes() : nullptr;
    return machine && !machine->mAllWeapons.empty() ? machine->mAllWeapons[0].get() : nullptr;
}

std::shared_ptr<EnemyUnit> StrikeStage::Enemy() const {
    return board().GetEnemyAtPos({2, 2});
}

}  // namespace fight_testing
