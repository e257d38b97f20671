#pragma once
// The records of the bag (GameSave_Bagpack): owned weapons with their affixes, skills and items.
// Plain data, stored field by field in declaration order; the item factory fills them.
//
// A weapon or skill is known by its _Guid, which the machine layouts refer to; items have no
// identifier and are told apart by their values.

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <string>
#include <vector>

enum class eItemType {
    None = 0,
    junksell = 1,
    weaponboxpurple = 2,
    weaponboxorange = 3,
    physics = 4,
    element = 5,
    weaponChip = 6,
};
BOOST_DESCRIBE_ENUM(eItemType, None, junksell, weaponboxpurple, weaponboxorange, physics, element,
                    weaponChip)

// The boost a sold junk item leaves for the next item action on the role page.
enum class eItemAmplificationType { None = 0, weaponRateUP = 1, solidMoneyUp = 2, openDesc = 3 };
BOOST_DESCRIBE_ENUM(eItemAmplificationType, None, weaponRateUP, solidMoneyUp, openDesc)

struct AffixSaveStruct {
    std::string _resName;  // the affix's id in the affix table
    int _level = 0;
    std::string _eActivetype;  // the name of an active slot: None, t1, t2, t3, t4 or share
    float _compressValue = 0.0f;

    AffixSaveStruct Copy() const { return *this; }
    bool operator==(const AffixSaveStruct&) const = default;
};
BOOST_DESCRIBE_STRUCT(AffixSaveStruct, (), (_resName, _level, _eActivetype, _compressValue))

struct BagWeaponSaveStruct {
    std::string _Guid;
    std::string _resName;  // the weapon's definition
    int _level = 0;
    int _intensifylevel = 0;  // enhancement level
    bool _isNew = false;
    int _quality = 0;  // stars
    int _moreEnergy = 0;
    float _appendpb = 0.0f;  // nothing in the running game sets it
    float _baseAtk = 0.0f;
    int _droplevel = 0;  // the level index it dropped on; sets its value tables
    int _searchIndex = 0;
    std::vector<AffixSaveStruct> _affixs;

    // A new record with the identity, level, enhancement, new mark, quality, energy, attack and
    // the same affixes; the append probability, drop level and search mode start at 0.
    BagWeaponSaveStruct Copy() const;
    bool operator==(const BagWeaponSaveStruct&) const = default;
};
BOOST_DESCRIBE_STRUCT(BagWeaponSaveStruct, (),
                      (_Guid, _resName, _level, _intensifylevel, _isNew, _quality, _moreEnergy,
                       _appendpb, _baseAtk, _droplevel, _searchIndex, _affixs))

struct BagSkillSaveStruct {
    std::string _Guid;
    std::string _resName;  // the skill's definition
    int _level = 0;
    int _exEnergy = 0;
    bool _isNew = false;
    float _exAtk = 0.0f;
    float _exApnd = 0.0f;
    int _quality = 0;
    int _droplevel = 0;

    // A new record with every field but the drop level, which starts at 0 (the fight keeps such
    // a copy per skill cell).
    BagSkillSaveStruct Copy() const;
    bool operator==(const BagSkillSaveStruct&) const = default;
};
BOOST_DESCRIBE_STRUCT(BagSkillSaveStruct, (),
                      (_Guid, _resName, _level, _exEnergy, _isNew, _exAtk, _exApnd, _quality,
                       _droplevel))

struct BagItemSaveStruct {
    std::string _iteminfoname;  // the item's key in the item-text table
    eItemType _type = eItemType::None;
    float _value = 0.0f;     // what the item grants
    float _opencost = 0.0f;  // money to open it
    float _soldcost = 0.0f;  // money when sold
    eItemAmplificationType mApmlification = eItemAmplificationType::None;
    std::string _wepaonname;  // the weapon definitions a box can yield, comma-separated

    bool operator==(const BagItemSaveStruct&) const = default;
};
BOOST_DESCRIBE_STRUCT(BagItemSaveStruct, (),
                      (_iteminfoname, _type, _value, _opencost, _soldcost, mApmlification,
                       _wepaonname))
