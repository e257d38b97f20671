/*
 * Sets the farthest-level record to its starting or next-level values and brings a saved page
 * index inside the level's pages.
 */
#include "game/data/save/LevelSaveStruct.h"

#include "game/data/layout/SavedPageIndex.h"
#include "game/data/map/MapDesign.h"

void CurrentLevelInfo::Reset() {
    mState = 0;
    mMaxLevelSection = 1;
    mMaxLevel = 1;
    mBestTime = kNoBestTime;
    mExps = 0.0f;
    mSepLevel = -1;
}

void CurrentLevelInfo::NextLevelReset(int section, int level) {
    mMaxLevelSection = section;
    mMaxLevel = level;
    mSepLevel = -1;
    mBestTime = kNoBestTime;
    mExps = 0.0f;
}

LevelSaveStruct::LevelSaveStruct() {
    // The member defaults are zeros; without this a new record would show section 0, level 0 and a
    // best time of 0 seconds.
    mRunMaxLevelInfo.Reset();
}

bool LevelSaveStruct::ClampLevelPage(const MapDesign& map) {
    return SavedPageIndex::Clamp(
        mLevelPage, map.pageList.size(),
        "LevelSaveStruct of level " + std::to_string(mSection) + "-" + std::to_string(mLevel));
}
