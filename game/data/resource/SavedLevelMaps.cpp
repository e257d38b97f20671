/*
 * Repairs a loaded level save in two steps whose order matters. The farthest level is settled
 * first, borrowing the level position if that has a map; the position is then checked and falls
 * back on the farthest level, which by then has been replaced if its map was missing. With neither
 * mapped, both end at 1-1.
 */
#include "game/data/resource/SavedLevelMaps.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "game/data/map/MapDesign.h"
#include "game/data/resource/GameTool_Resource.h"

namespace {

bool HasMap(int section, int level) {
    return engine::Resources::Exists<MapDesign>(GameTool_Resource::MainMapPath(section, level));
}

std::string LevelName(int section, int level) {
    return std::to_string(section) + "-" + std::to_string(level);
}

}  // namespace

void SavedLevelMaps::BringOntoMaps(LevelSaveStruct& saved) {
    CurrentLevelInfo& farthest = saved.mRunMaxLevelInfo;
    if (!HasMap(farthest.mMaxLevelSection, farthest.mMaxLevel)) {
        const bool here = HasMap(saved.mSection, saved.mLevel);
        const int section = here ? saved.mSection : 1;
        const int level = here ? saved.mLevel : 1;
        engine::Debug::LogError("The save's farthest level " +
                                LevelName(farthest.mMaxLevelSection, farthest.mMaxLevel) +
                                " has no map; " + LevelName(section, level) + " is used");
        farthest.NextLevelReset(section, level);
    }
    // A position with a map keeps its page. Otherwise, position 2-3 without a map and farthest 1-9
    // give 1-9, page 0.
    if (HasMap(saved.mSection, saved.mLevel)) return;
    engine::Debug::LogError("The save's level " + LevelName(saved.mSection, saved.mLevel) +
                            " has no map; the farthest level " +
                            LevelName(farthest.mMaxLevelSection, farthest.mMaxLevel) + " is used");
    saved.mSection = farthest.mMaxLevelSection;
    saved.mLevel = farthest.mMaxLevel;
    saved.mLevelPage = 0;
}
