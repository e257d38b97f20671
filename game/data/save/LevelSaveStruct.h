#pragma once
// Where the player is on the map (GameSave_Common.mLevelSave) and the farthest main level
// reached. A new record stands on section 1, level 1, page 0, with the farthest level reset.
//
// mLevelPage comes from the save: ClampLevelPage brings it inside the level's pages once, when
// the level's map is known, so that no page list is ever read out of range.

#include <boost/describe/class.hpp>

class MapDesign;

struct CurrentLevelInfo {
    int mState = 0;  // 1 once the last level of the last section has been cleared
    int mMaxLevelSection = 0;
    int mMaxLevel = 0;
    float mBestTime = 0.0f;  // seconds; kNoBestTime = none yet
    float mExps = 0.0f;      // experience on the farthest level, capped by the fight
    int mSepLevel = 0;       // best level-speed step; -1 = none

    static constexpr float kNoBestTime = 1e9f;

    // State 0, section 1, level 1, no best time, no experience, no speed step.
    void Reset();
    // A new farthest level; mState stays.
    void NextLevelReset(int section, int level);
};
BOOST_DESCRIBE_STRUCT(CurrentLevelInfo, (),
                      (mState, mMaxLevelSection, mMaxLevel, mBestTime, mExps, mSepLevel))

struct LevelSaveStruct {
    LevelSaveStruct();

    int mSection = 1;
    int mLevel = 1;
    int mLevelPage = 0;
    CurrentLevelInfo mRunMaxLevelInfo;

    // Brings mLevelPage inside `map`'s pages: below 0 gives 0, past the last page gives the last
    // (0 for a map without pages), with one error line. True when it was inside already.
    bool ClampLevelPage(const MapDesign& map);
};
BOOST_DESCRIBE_STRUCT(LevelSaveStruct, (), (mSection, mLevel, mLevelPage, mRunMaxLevelInfo))
