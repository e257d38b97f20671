#pragma once
// Makes the bag's weapon and skill records: a new identifier, the definition name and level,
// then the rolled parts (quality, attack, extra energy, search mode, affixes). No state.
//
//   BagWeaponSaveStruct sword = GameTool_CreateFactory::Packweapon("deploy_weapon_steelgrain",
//                                                                  0, 1, 1, 0);
//
// The rolls read the fighting-capacity row and the section-1 map of the item's drop level, the
// best machine unlocked up to that level (LevelRewardMgr's capacities) and the quality ceiling
// of the level (Vals_Game). Every draw goes through engine::Random, in this order:
//   weapon attack   r in [0, 1] (the quality step when none is forced), f in the step's band
//   weapon quality  one draw in [0, 100] for the extra energy
//   search mode     an index among the definition's search systems (none for one or no entry)
//   affixes         the affix module's draws
//   skill attack    r in [0, 1] (the quality step), g in the step's share of the probabilities
//
// A quality step past the end of fve_relative (or skill_qu_prob) reads its last band. A step
// with no band at all (an empty list), a missing row or map gives attack 0 with the lookup's
// line; a divisor of the attack formula that is 0 is left out (its ratio is the undivided
// value) with one line:
//   "GameTool_CreateFactory: <operation> divides by zero (<what>); the undivided value is used"
// A skill name without a definition gives no record and "技能:<name>,配置找不到".

#include <optional>
#include <string>
#include <string_view>

#include "game/data/factory/AnimationNames.h"
#include "game/data/map/MapDesign.h"
#include "game/data/save/BagSaveStructs.h"

struct GameTool_CreateFactory {
    // ---- Weapons ------------------------------------------------------------------------------
    // The forced-quality weapon of drop level `droplevel`: attack of the band of `stars`
    // (clamped to the bands), quality `stars` as given, search mode, affixes.
    static BagWeaponSaveStruct Packweapon(const std::string& name, int stars, int level,
                                          int droplevel, int intensify);
    // The drop weapon of `map`: drop level totalMapIndex, rolled quality capped by the level's
    // ceiling and 5 (the attack keeps the rolled band).
    static BagWeaponSaveStruct Packweapon(const std::string& name, int level, const MapDesign& map,
                                          int intensify);
    // The bare record: identifier, name, new mark, level, enhancement (`stars` is not used).
    static BagWeaponSaveStruct Packweapon(const std::string& name, int stars, int level,
                                          int intensify);
    // The weapon of a reward text "<name>,<quality>,<level>,<intensify>" (quality clamped to
    // 0..5, level and intensify to 0..100000) with drop level `dlevel`; nothing, with a line,
    // for a text of another form.
    static std::optional<BagWeaponSaveStruct> PackweaponFReward(const std::string& weapon,
                                                                int dlevel);
    // Identifier, name, level, enhancement and quality; not new, no attack, energy, search mode
    // or affixes.
    static BagWeaponSaveStruct PackweaponNoAffix(const std::string& name, int stars, int level,
                                                 int intensify);
    // The attack roll of drop level `level`; outstep = the band used.
    static int AccWeaponAtk(int level, int setQualit, int& outstep);
    static void GenWeaponQuality(BagWeaponSaveStruct& save, int quality);
    static void GenWeaponSerch(BagWeaponSaveStruct& save);
    static void reCountPb(BagWeaponSaveStruct& save);

    // ---- Skills -------------------------------------------------------------------------------
    static std::optional<BagSkillSaveStruct> PackBaseSkill(const std::string& resname, int level);
    // Rolled quality, capped by the level's ceiling and 2.
    static std::optional<BagSkillSaveStruct> PackAtkSkill(const std::string& resname, int level,
                                                          int droplevel);
    // The given quality capped the same way; an Assist skill always has quality 1.
    static std::optional<BagSkillSaveStruct> PackAtkSkillForquite(const std::string& resname,
                                                                  int level, int droplevel,
                                                                  int quality);
    // The skill attack roll of drop level `level` (at least 1); outstep = the step used.
    static float AccSkillAtk(int level, int& outstep);
    static void GenSkillQuality(BagSkillSaveStruct& save, int quality);

    // ---- Animation states (AnimationNames.h) -------------------------------------------------
    // The clip of a state; a value outside the enumeration gives "dh_huxi".
    static const char* GetRoleAnimationName(eEnemyAnimationName _name);
    static const char* GetWeaponAnimationName(eWeaponAnimationName _name);
    static const char* GetSkeletonBodyAnimationName(eSkeletonBodyAnimationName _name);
    // The state of a clip; an unknown clip gives None. Where two states share a clip the read
    // back is one of them: "dh_huxi" is the enemy's idle, "dh_da" the weapon's attack, and the
    // weapon's attack loop "dh_da_xh" reads back as None.
    static eEnemyAnimationName GetRoleAnimationEnum(std::string_view _name);
    static eWeaponAnimationName GetWeaponAnimationEnum(std::string_view _name);
    static eSkeletonBodyAnimationName GetSkeletonBodyAnimationEnum(std::string_view _name);
};
