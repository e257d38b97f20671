/*
 * Finds templates and maps by a path made of a fixed prefix and usually a name, giving null when
 * nothing is there. The lookups here check existence first and load only on success. They differ
 * in how a miss is told: a line given by the caller, a stock line for view templates, or a line
 * built on demand for the frequent ones. Nothing is cached in this layer, so each call asks
 * Resources again.
 */
#include "game/data/resource/GameTool_Resource.h"

#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "engine/text/TextFormat.h"

using engine::Debug;
using engine::GameObject;
using engine::Resources;

// The text for a miss is passed ready-made, so a caller that joins one pays for it on success too;
// LoadHotTemplate takes a callable to avoid that.
GameObject* GameTool_Resource::LoadTemplate(std::string_view path, std::string_view missing) {
    if (!Resources::Exists<GameObject>(path)) {
        // An empty text means the miss is left to the caller, who sees only the null.
        if (!missing.empty()) Debug::LogError(missing);
        return nullptr;
    }
    return Resources::Load<GameObject>(path);
}

// The type arrives as text, so this body need not be a template itself.
void GameTool_Resource::ReportNoComponent(std::string_view path, const std::string& typeName) {
    Debug::LogError("GameTool_Resource: \"" + std::string(path) + "\" has no " + typeName);
}

// Only the saved resource name decides the template; the rest of the record plays no part.
LR_WeaponCell* GameTool_Resource::GetLocalRes_Weapon(const BagWeaponSaveStruct& save) {
    return GetLocalRes_Weapon(save._resName);
}

LR_WeaponCell* GameTool_Resource::GetLocalRes_Weapon(const std::string& resname) {
    return LoadTemplateComponent<LR_WeaponCell>(lrWeaponPath + resname);
}

LR_SkillCell* GameTool_Resource::GetLocalRes_Skill(const BagSkillSaveStruct& save) {
    return GetLocalRes_Skill(save._resName);
}

LR_SkillCell* GameTool_Resource::GetLocalRes_Skill(const std::string& resname) {
    return LoadTemplateComponent<LR_SkillCell>(lrSkillPath + resname);
}

LR_SkillCell* GameTool_Resource::GetDefultSkill() {
    return GetLocalRes_Skill(DefultSkillName);
}

// Each machine has its own folder and the index picks the variant inside it: name "A" with index 2
// ends in "A/ChargeMachine2".
ChargeMachineTopStamp* GameTool_Resource::GetLocalRes_ChargeMachine(const std::string& name,
                                                                    int index) {
    return LoadTemplateComponent<ChargeMachineTopStamp>(lrChargeMachinePath + name +
                                                        "/ChargeMachine" + std::to_string(index));
}

// Section 1, level 3 gives Level_Main_Section, then "s1/", then MapDesignName, then "3".
// GetMainMap looks maps up by this same string, so a change here moves every main-line lookup made
// through it.
std::string GameTool_Resource::MainMapPath(int section, int level) {
    return std::string(Level_Main_Section) + "s" + std::to_string(section) + "/" + MapDesignName +
           std::to_string(level);
}

namespace {

// The missing line of a view template whose design gives none: what the fight then leaves out
// would otherwise vanish without a word.
std::string NoViewTemplate(std::string_view path) {
    return "GameTool_Resource: no template \"" + std::string(path) +
           "\"; the fight goes on without it";
}

// LoadTemplate for the templates asked for on every hit and every shot: the missing line is
// made only when it is written.
template <typename MissingLine>
GameObject* LoadHotTemplate(std::string_view path, MissingLine missing) {
    if (Resources::Exists<GameObject>(path)) return Resources::Load<GameObject>(path);
    Debug::LogError(missing());
    return nullptr;
}

GameObject* LoadViewTemplate(std::string_view path) {
    // The lambda copies the view, not the characters. That is enough because it runs, if at all,
    // before LoadHotTemplate returns, while the caller's path still exists.
    return LoadHotTemplate(path, [path] { return NoViewTemplate(path); });
}

}  // namespace

MapDesign* GameTool_Resource::GetMainMap(int section, int level) {
    const std::string path = MainMapPath(section, level);
    if (!Resources::Exists<MapDesign>(path)) {
        // The line names section and level instead of the path, so a missing level 3 of section 1
        // ends in "1-3".
        Debug::LogError(engine::TextFormat::Format("主线关卡读取出错{0}-{1}", section, level));
        return nullptr;
    }
    return Resources::Load<MapDesign>(path);
}

// A single number is taken as a level of section 1: 12 asks for section 1, level 12.
MapDesign* GameTool_Resource::GetMainMap(int totallevel) {
    return GetMainMap(1, totallevel);
}

GameObject* GameTool_Resource::GetStageRoom(const std::string& name) {
    const std::string path = lrRoomPath + name;
    return LoadTemplate(path, "房间资源读取出错" + path);
}

GameObject* GameTool_Resource::GetWeaponModel(const std::string& name) {
    // Capturing name by reference is enough, since the callable is not kept after the call. The
    // line gives the bare weapon name, without the folder prefix.
    return LoadHotTemplate(WeaponModel + name, [&name] { return "武器读取出错" + name; });
}

GameObject* GameTool_Resource::GetSkeletonBody() {
    return LoadTemplate(SkeletonBodyPath, "尸骸读取出错");
}

// The state does not affect the choice: each value gives the same ground template.
GameObject* GameTool_Resource::GetGrundLoot(int /*state*/) {
    return LoadTemplate(GroundLootPath, "地面物体读取出错");
}

GameObject* GameTool_Resource::GetEmyHpBar() {
    return LoadViewTemplate(EmyHpBarPath);
}

GameObject* GameTool_Resource::GetEmyHeartHpBar() {
    return LoadViewTemplate(EmyHeartHpPath);
}

GameObject* GameTool_Resource::GetFlyHurtText() {
    return LoadViewTemplate(FlyHurtTextPath);
}

// Lists templates whose paths need no name, unlike rooms and weapon models, so they are known in
// advance. The list is kept by hand: a new getter with a fixed path does not appear in it by
// itself.
std::vector<std::string> GameTool_Resource::FixedTemplatePaths() {
    // The plain hit-point bar is not among them: no fight view asks for it.
    return {SkeletonBodyPath, GroundLootPath, EmyHeartHpPath, FlyHurtTextPath};
}
