#pragma once
// The game's editor-made assets by path: definitions, machines, level maps, weapon models, rooms
// and the small view templates of the fight. Every lookup is a synchronous Resources::Load (the
// engine keeps what it loaded), so the same path always gives the same shared object.
//
//   const LR_WeaponCell* sword = GameTool_Resource::GetLocalRes_Weapon("deploy_weapon_steelgrain");
//
//   lookup                          path                                        when missing
//   GetLocalRes_Weapon(name)        "Prefab/Weapon/" + name                      null, no line
//   GetLocalRes_Skill(name)         "Prefab/Skills/" + name                      null, no line
//   GetDefultSkill()                "Prefab/Skills/deploy_skill_Defult"          null, no line
//   GetLocalRes_ChargeMachine(n, i) "Prefab/ChargeFormation/" + n +
//                                   "/ChargeMachine" + i                         null, no line
//   GetMainMap(s, l)                "Maps/main/s" + s + "/MapDesign" + l "主线关卡读取出错{s}-{l}"
//   GetMainMap(l)                   GetMainMap(1, l)                             the same
//   GetStageRoom(name)              "Prefab/Room/" + name                        "房间资源读取出错"
//   + path GetWeaponModel(name)            "Prefab/WeaponModel/" + name "武器读取出错" + name
//   GetSkeletonBody()               "Prefab/Utils/SkeletonBody"                  "尸骸读取出错"
//   GetGrundLoot(state)             "Prefab/Utils/GroundLoot_gold" (any state)   "地面物体读取出错"
//   GetEmyHpBar()                   "Prefab/Utils/EmyHpBar"                      the no-view line
//   GetEmyHeartHpBar()              "Prefab/Utils/EmyHeartHp"                    the no-view line
//   GetFlyHurtText()                "Prefab/Utils/FlyHurtText"                   the no-view line
// The no-view line names the path: "GameTool_Resource: no template \"<path>\"; the fight goes on
// without it".
// Numbers in paths are plain decimal. A missing asset gives only the line of the table (the
// engine's own "nothing at" line is not written); a file that is there but cannot be read as its
// kind, or a template without the component asked for, gives the loader's line, or
// "GameTool_Resource: \"<path>\" has no <type>", and null.
//
// The definitions, machines and maps come typed; the room and view templates come as templates,
// whose components belong to the fight above, which gives the typed lookups over these.
// Pointers are valid until Resources::UnloadAll (templates and definitions stay loaded).

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/data/defs/ChargeMachineTopStamp.h"
#include "game/data/defs/LR_SkillCell.h"
#include "game/data/defs/LR_WeaponCell.h"
#include "game/data/map/MapDesign.h"
#include "game/data/save/BagSaveStructs.h"

struct GameTool_Resource {
    static constexpr const char* lrSkillPath = "Prefab/Skills/";
    static constexpr const char* lrUtilsPath = "Prefab/Utils/";
    static constexpr const char* lrWeaponPath = "Prefab/Weapon/";
    static constexpr const char* lrChargeMachinePath = "Prefab/ChargeFormation/";
    static constexpr const char* lrEnemyPath = "Prefab/Enemy/";
    static constexpr const char* lrRoomPath = "Prefab/Room/";
    static constexpr const char* Level_Main_Section = "Maps/main/";
    static constexpr const char* MapDesignName = "MapDesign";
    static constexpr const char* WeaponModel = "Prefab/WeaponModel/";
    static constexpr const char* DefultSkillName = "deploy_skill_Defult";
    static constexpr const char* SkeletonBodyPath = "Prefab/Utils/SkeletonBody";
    static constexpr const char* GroundLootPath = "Prefab/Utils/GroundLoot_gold";
    static constexpr const char* EmyHpBarPath = "Prefab/Utils/EmyHpBar";
    static constexpr const char* EmyHeartHpPath = "Prefab/Utils/EmyHeartHp";
    static constexpr const char* FlyHurtTextPath = "Prefab/Utils/FlyHurtText";

    static LR_WeaponCell* GetLocalRes_Weapon(const BagWeaponSaveStruct& save);
    static LR_WeaponCell* GetLocalRes_Weapon(const std::string& resname);
    static LR_SkillCell* GetLocalRes_Skill(const BagSkillSaveStruct& save);
    static LR_SkillCell* GetLocalRes_Skill(const std::string& resname);
    // The definition shown in the machine's empty skill cells.
    static LR_SkillCell* GetDefultSkill();
    // The top stamp of machine `name` at machine level `index`.
    static ChargeMachineTopStamp* GetLocalRes_ChargeMachine(const std::string& name, int index);

    static MapDesign* GetMainMap(int section, int level);
    // The map of section 1 with number `totallevel` (the drop levels name maps of section 1).
    static MapDesign* GetMainMap(int totallevel);
    // The path of a main-line map, as GetMainMap loads it.
    static std::string MainMapPath(int section, int level);

    static engine::GameObject* GetStageRoom(const std::string& name);
    static engine::GameObject* GetWeaponModel(const std::string& name);
    static engine::GameObject* GetSkeletonBody();
    static engine::GameObject* GetGrundLoot(int state);
    static engine::GameObject* GetEmyHpBar();
    static engine::GameObject* GetEmyHeartHpBar();
    static engine::GameObject* GetFlyHurtText();
    // The paths of the view templates above that the fight loads by a fixed name: remains,
    // coins, hearts and damage text (the rooms go by level: StageRoomIndex), for the content
    // check.
    static std::vector<std::string> FixedTemplatePaths();

    // The template at `path`, or null; `missing` is the error line for no template there (none
    // when empty).
    static engine::GameObject* LoadTemplate(std::string_view path, std::string_view missing);
    // The first T of the template at `path` (on its root object), or null.
    template <typename T>
    static T* LoadTemplateComponent(std::string_view path, std::string_view missing = {}) {
        engine::GameObject* root = LoadTemplate(path, missing);
        if (!root) return nullptr;
        if (T* component = root->GetComponent<T>()) return component;
        ReportNoComponent(path, engine::TypeOf<T>().fullName());
        return nullptr;
    }

private:
    static void ReportNoComponent(std::string_view path, const std::string& typeName);
};
