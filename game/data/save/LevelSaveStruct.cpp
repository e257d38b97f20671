#include "game/data/save/LevelSaveStruct.h"

#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "game/data/map/MapDesign.h"
#include "game/data/resource/GameTool_Resource.h"
#include "game/data/save/SavedPageIndex.h"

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
    mRunMaxLevelInfo.Reset();
}

namespace {

bool HasMap(int section, int level) {
    return engine::Resources::Exists<MapDesign>(GameTool_Resource::MainMapPath(section, level));
}

std::string LevelName(int section, int level) {
    return std::to_string(section) + "-" + std::to_string(level);
}

}  // namespace

void LevelSaveStruct::BringOntoMaps() {
    CurrentLevelInfo& farthest = mRunMaxLevelInfo;
    if (!HasMap(farthest.mMaxLevelSection, farthest.mMaxLevel)) {
        const bool here = HasMap(mSection, mLevel);
        const int section = here ? mSection : 1;
        const int level = here ? mLevel : 1;
        engine::Debug::LogError("LevelSaveStruct: the farthest level " +
                                LevelName(farthest.mMaxLevelSection, farthest.mMaxLevel) +
                                " has no map; " + LevelName(section, level) + " is used");
        farthest.NextLevelReset(section, level);
    }
    if (HasMap(mSection, mLevel)) return;
    engine::Debug::LogError("LevelSaveStruct: the level " + LevelName(mSection, mLevel) +
                            " has no map; the farthest level " +
                            LevelName(farthest.mMaxLevelSection, farthest.mMaxLevel) + " is used");
    mSection = farthest.mMaxLevelSection;
    mLevel = farthest.mMaxLevel;
    mLevelPage = 0;
}

bool LevelSaveStruct::ClampLevelPage(const MapDesign& map) {
    return SavedPageIndex::Clamp(
        mLevelPage, map.pageList.size(),
        "LevelSaveStruct of level " + std::to_string(mSection) + "-" + std::to_string(mLevel));
}
