#pragma once
// Requests from a clicked machine cell of the fight to the item popups of the screens above: the
// weapon information popup for a weapon cell, the skill information popup for a skill cell
// (with the origin 2, a machine cell: the popup offers no decompose button). The screens answer
// them by showing and setting their popup; until they do, a click shows nothing. The pointers
// are valid during the call only. One of the game's seams (game/README.md).

#include <boost/describe/class.hpp>

#include "game/data/defs/LR_SkillCell.h"
#include "game/data/defs/LR_WeaponCell.h"
#include "game/data/save/BagSaveStructs.h"

struct IT_Fight_ShowWeaponInfo {
    LR_WeaponCell* mLRWeaponCell = nullptr;
    const BagWeaponSaveStruct* mWeaponSave = nullptr;
};
BOOST_DESCRIBE_STRUCT(IT_Fight_ShowWeaponInfo, (), ())

struct IT_Fight_ShowSkillInfo {
    static constexpr int kFromMachineCell = 2;

    LR_SkillCell* mLRSkillCell = nullptr;
    const BagSkillSaveStruct* mSkillSave = nullptr;  // none for an empty cell's default skill
    int mOrigin = kFromMachineCell;
};
BOOST_DESCRIBE_STRUCT(IT_Fight_ShowSkillInfo, (), ())
