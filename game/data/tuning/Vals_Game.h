#pragma once
// The game's tuning of machines, qualities and prices ("Vals/Vals_Game"). The per-quality lists
// are read by index through TuningList (the last entry past the end).

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/MonoBehaviour.h"
#include "game/data/layout/ChargeFormationStruct.h"
#include "game/data/save/BagSaveStructs.h"

struct LevelDropInfo {  // no reader
    int _reachLevel = 0;
    int _weaponLevel = 0;
    int _weaponBaseAtk = 0;
    int _weaponUpgradeAtk = 0;
    int _roleBaseAtk = 0;
};
BOOST_DESCRIBE_STRUCT(LevelDropInfo, (),
                      (_reachLevel, _weaponLevel, _weaponBaseAtk, _weaponUpgradeAtk, _roleBaseAtk))

class Vals_Game : public engine::MonoBehaviour {
public:
    static constexpr const char* kPath = "Vals/Vals_Game";
    static Vals_Game* Inst();

    std::vector<ChargeFormationStruct> mChargeFormations;  // the machines by name
    std::vector<int> mWeaponQualitLevel;    // by quality: the lowest level of that ceiling
    LevelDropInfo mStartDrop;               // no reader
    std::vector<int> mWeaponChipDrop;       // weapon chips by quality
    int mWeaponChipLevelUpDropRate = 0;     // chip multiplier per weapon level
    std::vector<int> mBreakChipDrop;        // break chips by quality
    int mBreakChipLevelUpDropRate = 0;      // break-chip multiplier per weapon level
    float mBreakChipBlueOutRate = 0.0f;     // no reader
    int mRandomAffixCost = 0;               // money of an affix reroll per weapon level
    std::vector<int> mWeaponUpgradeCost;    // chip price of an enhancement by quality
    std::vector<int> mWeaponBreakCost;      // break price by quality
    std::vector<float> mWeaponQualitToAtk;  // attack factor by quality

    // The first machine of that name, or null.
    const ChargeFormationStruct* GetChargeFormation(const std::string& name) const;

    float GetWeaponQualitToAtk(int quality) const;
    int GetWeaponChipDrop(int quality) const;
    int GetBreakChipDrop(int quality) const;
    int GetUpgradeCost(int quality) const;
    int GetBreakCost(int quality) const;

    // The quality ceiling of a level: the last index whose threshold `level` reaches (the whole
    // list is scanned), 0 when it reaches none.
    int GetMaxQualitFromLevel(int level) const;

    // The money a weapon's enhancements cost so far: GameTool_Vals::GetWeaponUpgradeMoney(save,
    // n) for n = 1 up to its _intensifylevel; 0 for none.
    static std::int64_t GetWeaponTotalCost(const BagWeaponSaveStruct& save);

    BOOST_DESCRIBE_CLASS(Vals_Game, (engine::MonoBehaviour),
                         (mChargeFormations, mWeaponQualitLevel, mStartDrop, mWeaponChipDrop,
                          mWeaponChipLevelUpDropRate, mBreakChipDrop, mBreakChipLevelUpDropRate,
                          mBreakChipBlueOutRate, mRandomAffixCost, mWeaponUpgradeCost,
                          mWeaponBreakCost, mWeaponQualitToAtk),
                         (), ())
};
