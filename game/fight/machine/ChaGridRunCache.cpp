/*
 * Both reads depend on which definition is set: without a weapon definition the bag is not
 * searched, and a weapon's harm type wins over a skill's.
 */
#include "game/fight/machine/ChaGridRunCache.h"

#include "game/data/save/GameSave_Bagpack.h"

BagWeaponSaveStruct* ChaGridRunCache::weapionSave() const {
    if (!mLRWeaponCell) return nullptr;
    return GameSave_Bagpack::instance()->GetBagWeaponSaveFormGuid(mResValue);
}

eGameHarmType ChaGridRunCache::GetHarmType() const {
    if (mLRWeaponCell) return mLRWeaponCell->_harmType;
    if (mLRSkillCell) return mLRSkillCell->_harmType;
    return eGameHarmType::physics;
}
