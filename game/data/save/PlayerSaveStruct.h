#pragma once
// The player's part of the save (GameSave_Common.mPlayerSave): guide progress, money, chips,
// permanent bonuses, play time and the fast-decompose toggles. Plain data, stored field by field
// in declaration order; every field starts at zero or empty.
//
// The toggle lists are "absent" while empty: the fast-decompose panels create their four and
// three false values when they first need them. An absent list is stored as an empty array.

#include <boost/describe/class.hpp>
#include <cstdint>
#include <vector>

struct PlayerSaveStruct {
    int mGuideState = 0;  // 0: a player not yet set up; the first-enter stream sets 1
    int mGuideIndex = 0;  // the guide's current step
    std::int64_t mMoney = 0;
    int mRoleLevel = 0;  // kept in the save, never used
    int mAddphysics = 0;
    int mAddelement = 0;
    // Milliseconds from 1970-01-01 00:00 of the local wall clock at the last save; 0 before it.
    std::int64_t _SaveTime = 0;
    int mWeaponchip = 0;
    int mBreakchip = 0;
    float mPlayTime = 0.0f;  // seconds the game stage has run, over every run of the game
    std::vector<bool> fastSoldBtns;
    std::vector<bool> fastSkillSoldBtns;
};
BOOST_DESCRIBE_STRUCT(PlayerSaveStruct, (),
                      (mGuideState, mGuideIndex, mMoney, mRoleLevel, mAddphysics, mAddelement,
                       _SaveTime, mWeaponchip, mBreakchip, mPlayTime, fastSoldBtns,
                       fastSkillSoldBtns))
