#pragma once
// The tuning of sections and growth ("Vals/Vals_LevelInfo"): the levels of every main section
// and the growth segments that turn a level into a score and an attack into a level.
//
// Growth segments start at level 1; each ends at its _LevelReach, with _settlRiseValue of growth
// per level in it. Whole numbers made on the way go through TableNumber (a segment of length 0
// makes its division infinite: one line, and the saturated value).

#include <boost/describe/class.hpp>
#include <vector>

#include "engine/scene/MonoBehaviour.h"

struct LevelRiseCommon {
    int _LevelReach = 0;           // the level that ends the segment
    float _settlRiseValue = 0.0f;  // growth per level in it
};
BOOST_DESCRIBE_STRUCT(LevelRiseCommon, (), (_LevelReach, _settlRiseValue))

struct WeaponRiseData {  // no reader
    float _AtkMinToNextLevel = 0.0f;
    float _AtkMaxToNextWeapon = 0.0f;
};
BOOST_DESCRIBE_STRUCT(WeaponRiseData, (), (_AtkMinToNextLevel, _AtkMaxToNextWeapon))

class Vals_LevelInfo : public engine::MonoBehaviour {
public:
    static constexpr const char* kPath = "Vals/Vals_LevelInfo";
    static Vals_LevelInfo* Inst();

    std::vector<int> mMainMaxLevel;  // levels of each main section (index = section - 1)
    std::vector<LevelRiseCommon> _LevelRiseData;
    std::vector<float> mTimeStep;  // no reader
    float mBaseAtkValue = 0.0f;    // attack per unit of growth
    float mStepHpFastRate = 0.0f;  // no reader, like the next four
    float mVHConnectRate = 0.0f;
    float mSlopeConnectRate = 0.0f;
    float mConnectRateHpRate = 0.0f;
    float mWeaponRatioLimit = 0.0f;
    float mLevelMoneyRatioBoxLimit = 0.0f;  // share of a level's money that prices bag items
    std::vector<WeaponRiseData> _weaponRiseData;

    // The number of sections.
    int GetMaxSections() const;
    // The levels of `section` (from 1); -1 for a section past the last (or below 1).
    int GetMaxLevels(int section) const;
    // The level an attack of `totalAtk` reaches; -1 past the last segment.
    int GetLevelFromAtk(int totalAtk) const;
    // The growth score of a level: 1 plus the growth of every level below it.
    float GetRiseScore(int totalLevel) const;

    BOOST_DESCRIBE_CLASS(Vals_LevelInfo, (engine::MonoBehaviour),
                         (mMainMaxLevel, _LevelRiseData, mTimeStep, mBaseAtkValue, mStepHpFastRate,
                          mVHConnectRate, mSlopeConnectRate, mConnectRateHpRate, mWeaponRatioLimit,
                          mLevelMoneyRatioBoxLimit, _weaponRiseData),
                         (), ())
};
