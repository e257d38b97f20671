#pragma once
// How every caller opens the item popups: the popup shown, then filled (Show before Set, so
// that the fill may start routines on an active object). A popup whose template cannot be
// loaded opens nothing (the loader's line names it).
//
//   ItemPopups::ShowWeapon(definition, record);            a bag card, a running machine cell
//   ItemPopups::ShowSkillOfGuid(guid, FCanvas_SkillsInfo::kFromEditCell);   an edit view cell

#include <string>

#include "game/data/defs/LR_SkillCell.h"
#include "game/data/defs/LR_WeaponCell.h"
#include "game/data/save/BagSaveStructs.h"

struct ItemPopups {
    static void ShowWeapon(LR_WeaponCell& definition, const BagWeaponSaveStruct& record);
    // `record` null: a skill shown without one (a reward's preview).
    static void ShowSkill(LR_SkillCell& definition, const BagSkillSaveStruct* record, int from);
    // The bag's weapon / skill of that guid with its definition; nothing when either is missing.
    static void ShowWeaponOfGuid(const std::string& guid);
    static void ShowSkillOfGuid(const std::string& guid, int from);
};
