#include "game/data/save/BagSaveStructs.h"

BagWeaponSaveStruct BagWeaponSaveStruct::Copy() const {
    BagWeaponSaveStruct copy;
    copy._Guid = _Guid;
    copy._resName = _resName;
    copy._level = _level;
    copy._intensifylevel = _intensifylevel;
    copy._isNew = _isNew;
    copy._quality = _quality;
    copy._moreEnergy = _moreEnergy;
    copy._baseAtk = _baseAtk;
    copy._affixs = _affixs;
    return copy;
}

BagSkillSaveStruct BagSkillSaveStruct::Copy() const {
    BagSkillSaveStruct copy;
    copy._resName = _resName;
    copy._Guid = _Guid;
    copy._level = _level;
    copy._exEnergy = _exEnergy;
    copy._isNew = _isNew;
    copy._exAtk = _exAtk;
    copy._quality = _quality;
    copy._exApnd = _exApnd;
    return copy;
}
