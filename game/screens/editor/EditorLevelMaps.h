#pragma once
// The level maps of one folder of the content ("Maps/main/s1/"), as the level editor and its
// preview list them: every MapDesign directly in the folder, in file-name order. A section
// without a folder yet has no maps: that is no fault, so it writes no line.

#include <string>
#include <vector>

#include "game/data/map/MapDesign.h"

struct EditorLevelMaps {
    static std::vector<MapDesign*> InFolder(const std::string& folder);
};
