/*
 * Describes a fight as plain data and turns it into content files and save records. Each scene
 * function fills a FightScene; WriteContent then hands its files and a generated map to the
 * caller's writer, and EnterSave puts its weapons, skills and machine layout into the save
 * singletons. What ties a scene together is the guid: a placement names a bag record by it, and
 * the record names its definition by _resName. The strike and assist scenes bring their own
 * machine and weapon files, while the other two leave the file list empty and lean on the pack's
 * content.
 */
#include "tests/game_fight/support/FightScenes.h"

#include "game/data/save/GameSave_Bagpack.h"
#include "tests/game_fight/support/MachineFixture.h"

namespace fight_testing {

namespace {

// A cell is given as its name, its grid position and the names of the cells it leads to: W at (0,
// 1) leads to S at (0, 2), where the chain ends.
const MachineSpec kStrikeMachine{"StrikeMachine", 1, {{"W", {0, 1}, {"S"}}, {"S", {0, 2}, {}}}};
const MachineSpec kAssistMachine{
    "AssistMachine", 1, {{"W", {0, 1}, {"A"}}, {"A", {0, 2}, {"S"}}, {"S", {0, 3}, {}}}};

// The strike weapon with `energy` points a charge; "{0}" stands for them.
constexpr const char* kStrikeWeapon = R"({"components": [{"type": "LR_WeaponCell", "fields": {
  "_name": "strike", "_Energy": {0}, "_ChargeTime": 1.0, "_CoolTime": 1.0, "_singleAtk": 1,
  "_baseHits": 1, "_harmType": "physics", "_prefabName": "steelgrain",
  "_SearchSys": [{"ref": 2}], "_AbilityObj": {"ref": 3},
  "_sound_fly": "Main_Sword_Attack", "_sound_hit": "Main_Sword_Hit"}}],
  "children": [
    {"name": "Alone", "id": 2, "components": [{"type": "LR_SearchSys", "fields": {
      "_searchMode": "dynamic", "_sdynamicType": "alone"}}]},
    {"name": "Ability", "components": [{"type": "LRAW_seekBeAlone", "id": 3, "fields": {
      "_abilitytype": "Weapon"}}]}]})";

std::string StrikeWeapon(int energy) {
    // Only the first "{0}" is replaced, and it must be there, since replace throws on npos. With
    // energy 4 the field reads "_Energy": 4. Plain replacement leaves the JSON's own braces alone.
    std::string text = kStrikeWeapon;
    return text.replace(text.find("{0}"), 3, std::to_string(energy));
}

BagWeaponSaveStruct Weapon(const std::string& guid, const std::string& resName, float baseAtk) {
    BagWeaponSaveStruct weapon;
    weapon._Guid = guid;
    weapon._resName = resName;
    weapon._baseAtk = baseAtk;
    return weapon;
}

std::string MapText(const FightScene& scene) {
    Json units = Json::array();
    for (const Vector2I cell : scene.cells) {
        units.push_back({{"posI", {{"x", cell.x}, {"y", cell.y}}},
                         {"enemyCache", scene.enemy},
                         {"connectValue", 0},
                         {"buffs", Json::array()}});
    }
    const Json page{{"pageindex", 0},
                    {"isFormat66", scene.is66},
                    {"mHpBaseValue", scene.hpBase},
                    {"units", units}};
    Json map{{"mapDesignType", "Main"},
             {"sectionIndex", scene.section},
             {"mapIndex", scene.level},
             {"combatCorrect", 1},
             {"expValue", 300},
             {"currency", scene.currency},
             {"evaluates", {15.0, 30.0, 60.0}}};
    // Extra fields may override those above, so an expValue of 50 in mapFields replaces the 300;
    // pageList is set afterwards and cannot be overridden this way.
    for (const auto& [key, value] : scene.mapFields.items()) map[key] = value;
    map["pageList"] = {page};
    return map.dump(1);
}

}  // namespace

void FightScene::WriteContent(const Write& write) const {
    for (const auto& [path, text] : files) write(path, text);
    write("Maps/main/s" + std::to_string(section) + "/MapDesign" + std::to_string(level) + ".json",
          MapText(*this));
}

// Both save singletons must exist already. The records are added to the bag, whereas the list of
// layouts is replaced, so the scene's machine is the only one left in it.
void FightScene::EnterSave() const {
    GameSave_Bagpack& bag = *GameSave_Bagpack::instance();
    for (const BagWeaponSaveStruct& weapon : weapons) bag.AddWeapons(weapon);
    for (const BagSkillSaveStruct& skill : skills) bag.AddSkill(skill);
    ChargeDeploySingle layout;
    layout.mSelectEnchantSysName = machine;
    layout.mMaxLevel = machineLevel;
    // Init precedes the write to mPages[0], which needs the page to exist.
    layout.Init();
    layout.mPages[0].mCDGridList = placements;
    GameSave_Common& common = *GameSave_Common::instance();
    common.mChargEdeploy.mEdepolyList = {std::move(layout)};
    common.mChargEdeploy.mSelectEnchantSysName = machine;
    common.mLevelSave.mRunMaxLevelInfo.NextLevelReset(section, level);
}

FightScene StrikeScene() {
    FightScene scene;
    scene.cells = {{2, 2}};
    scene.hpBase = 150.0f;
    scene.files = {{MachinePath(kStrikeMachine) + ".json", MachineTemplate(kStrikeMachine).dump(1)},
                   {"Materials/Fill.json", FillMaterial().dump()},
                   {"Prefab/Weapon/deploy_weapon_strike.json", StrikeWeapon(1)}};
    BagWeaponSaveStruct weapon = Weapon("strike", "deploy_weapon_strike", 50.0f);
    AffixSaveStruct noCrit;
    noCrit._resName = "affix_critrate";
    noCrit._compressValue = -1.0f;
    weapon._affixs.push_back(noCrit);
    scene.weapons = {weapon};
    scene.machine = kStrikeMachine.name;
    scene.machineLevel = kStrikeMachine.level;
    // The guid "strike" links the record above to cell (0, 1), which is W in kStrikeMachine.
    scene.placements = {{0, 1, "strike"}};
    return scene;
}

FightScene AssistScene(const std::string& assist) {
    FightScene scene = StrikeScene();
    // The file list is replaced as a whole, because both the machine and the weapon's energy
    // differ from the strike scene; the weapon record, its affix and the enemy page are kept.
    scene.files = {{MachinePath(kAssistMachine) + ".json", MachineTemplate(kAssistMachine).dump(1)},
                   {"Materials/Fill.json", FillMaterial().dump()},
                   {"Prefab/Weapon/deploy_weapon_strike.json", StrikeWeapon(4)}};
    BagSkillSaveStruct assistRecord;
    // The guid stays "assist" whichever definition is asked for, so the placements need not change
    // with it.
    assistRecord._Guid = "assist";
    assistRecord._resName = assist;
    BagSkillSaveStruct thump;
    thump._Guid = "thump";
    thump._resName = "deploy_enchan_thump2hits";
    scene.skills = {assistRecord, thump};
    scene.machine = kAssistMachine.name;
    scene.machineLevel = kAssistMachine.level;
    scene.placements = {{0, 1, "strike"}, {0, 2, "assist"}, {0, 3, "thump"}};
    return scene;
}

FightScene FamiliesScene(const std::vector<Vector2I>& cells, float hpBase) {
    FightScene scene;
    scene.cells = cells;
    scene.hpBase = hpBase;
    scene.is66 = true;
    BagWeaponSaveStruct line = Weapon("line", "deploy_weapon_rowcleave", 30.0f);
    BagWeaponSaveStruct list = Weapon("list", "deploy_weapon_twinfang", 30.0f);
    line._moreEnergy = 4;
    list._moreEnergy = 4;
    scene.weapons = {line, list};
    scene.machine = ChargeDeploySaveStruct::kDefaultMachine;
    scene.placements = {{0, 1, "line"}, {1, 1, "list"}};
    const std::vector<std::pair<Vector2I, std::string>> skills = {
        {{0, 2}, "deploy_enchan_bounce"},
        {{1, 2}, "deploy_enchan_stonerain"},
        {{0, 3}, "deploy_enchan_crowdrush"},
        {{1, 3}, "deploy_enchan_scatter"}};
    for (const auto& [cell, resName] : skills) {
        BagSkillSaveStruct skill;
        // Each definition occurs once here, so its name can serve as the guid.
        skill._Guid = resName;
        skill._resName = resName;
        scene.skills.push_back(skill);
        scene.placements.push_back({cell.x, cell.y, skill._Guid});
    }
    return scene;
}

FightScene PackMachineScene(const std::vector<Vector2I>& cells, float hpBase) {
    FightScene scene;
    scene.cells = cells;
    scene.hpBase = hpBase;
    scene.is66 = true;
    scene.weapons = {Weapon("sword", "deploy_weapon_steelgrain", 30.0f),
                     Weapon("spear", "deploy_weapon_frostspear", 30.0f)};
    scene.machine = ChargeDeploySaveStruct::kDefaultMachine;
    scene.placements = {{0, 1, "sword"}, {1, 1, "spear"}};
    for (const Vector2I cell : {Vector2I{0, 2}, {1, 2}, {0, 3}, {1, 3}}) {
        BagSkillSaveStruct skill;
        // Four records share one definition, so the cell goes into the guid to let each placement
        // find its own record.
        skill._Guid = "thump " + cell.ToString();
        skill._resName = "deploy_enchan_thump2hits";
        scene.skills.push_back(skill);
        scene.placements.push_back({cell.x, cell.y, skill._Guid});
    }
    return scene;
}

}  // namespace fight_testing
