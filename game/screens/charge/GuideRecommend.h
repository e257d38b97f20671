#pragma once
// The bag cards the guide recommends at the current level (the save's mLevel): their new mark
// shows with its animation. They belong to the guide, which sits on top of the screens; the bag
// lists below it read them here. The record is not consulted.
//
//   level 5    weapons deploy_weapon_barbspear2, deploy_weapon_breakage2;
//              skills deploy_enchan_dartsvh, deploy_enchan_thump2hits
//   level 6    weapons deploy_weapon_barbspear3, deploy_weapon_breakage3
//   level 10   skill deploy_enchan_darkeye
//   level 12   skill deploy_skill_higharmor
//   level 16   skills deploy_skill_weakfire, deploy_skill_weaklight, deploy_skill_weakice
//
// A definition is named by its template's name (the name under "Prefab/Weapon/" or
// "Prefab/Skills/").

#include "game/data/defs/LR_SkillCell.h"
#include "game/data/defs/LR_WeaponCell.h"
#include "game/data/save/BagSaveStructs.h"

struct GuideRecommend {
    static bool isRecommendWeapon(const LR_WeaponCell& weaponcell, const BagWeaponSaveStruct& save);
    static bool isRecommendSkill(const LR_SkillCell& skillCell, const BagSkillSaveStruct& save);
};
