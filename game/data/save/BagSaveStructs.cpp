/*
 * Copies the whole record, then zeroes a few fields, so a newly added field carries over unless
 * reset here.
 */
#include "game/data/save/BagSaveStructs.h"

BagWeaponSaveStruct BagWeaponSaveStruct::Copy() const {
    BagWeaponSaveStruct copy = *this;
    copy._appendpb = 0.0f;
    copy._droplevel = 0;
    copy._searchIndex = 0;
    return copy;
}

BagSkillSaveStruct BagSkillSaveStruct::Copy() const {
    BagSkillSaveStruct copy = *this;
    copy._droplevel = 0;
    return copy;
}
