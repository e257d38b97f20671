#pragma once
// The run data of one machine cell for one board: what stands on it (the definition, the bag
// record) and the cell's battle statistics, which the weapon's enchant-up affixes and the assist
// skills add layers to. The machine runner makes one per placed cell at every board, and one
// with the default skill for every empty skill cell; nothing of it survives the board.
//
// The weapon's bag record is shared, not copied: weapionSave() finds it in the bag by its guid
// (mResValue) at every read, so later changes to the bag weapon are seen by the running machine,
// and a weapon no longer in the bag reads as none. A placed skill keeps a copy of its bag record
// (mSkillSave); the default skill has none.

#include <optional>
#include <string>

#include "engine/scene/Ref.h"
#include "framework/core/values/Vector2I.h"
#include "game/data/affix/AssailantDycProperty.h"
#include "game/data/defs/LRA_AtkerRoot.h"
#include "game/data/defs/LR_SkillCell.h"
#include "game/data/defs/LR_WeaponCell.h"
#include "game/data/defs/eGameHarmType.h"
#include "game/data/save/BagSaveStructs.h"

class ChaGridBase;

class ChaGridRunCache {
public:
    ChaGridRunCache(Vector2I pos, std::string resValue)
        : mPos(pos), mResValue(std::move(resValue)) {}
    ChaGridRunCache(const ChaGridRunCache&) = delete;
    ChaGridRunCache& operator=(const ChaGridRunCache&) = delete;

    eAbilityConfigType mAbilityType = eAbilityConfigType::None;
    engine::Ref<ChaGridBase> mGridParent;  // the cell; none for the default skill
    Vector2I mPos;
    std::string mResValue;  // the placed bag item's guid, or "deploy_skill_Defult"
    engine::Ref<LR_WeaponCell> mLRWeaponCell;
    engine::Ref<LR_SkillCell> mLRSkillCell;
    std::optional<BagSkillSaveStruct> mSkillSave;  // placed skills only
    int mWeaponAtkValue = 0;  // set when placed; each attack chain recomputes it
    AssailantDycProperty mAssailantDyc;

    // The bag weapon whose guid this cache holds (weapon cells), or null.
    BagWeaponSaveStruct* weapionSave() const;
    // The weapon definition's element when one is set, else the skill definition's (physics
    // when neither is).
    eGameHarmType GetHarmType() const;
};
