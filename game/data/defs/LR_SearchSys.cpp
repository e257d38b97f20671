/*
 * Fills a search mode's two cell lists from the editor's map and draws them. Both Gen methods read
 * through CellsOfEditorMap, and CreateTushi shows the lists as they stand, so fill them first.
 */
#include "game/data/defs/LR_SearchSys.h"

#include "engine/reflect/Reflect.h"
#include "game/data/defs/LR_ScopeLegend.h"
#include "game/data/resource/GameTool_Resource.h"

CF_REFLECT(LR_SearchSys);

namespace {

// The editor keeps its range pictures in level map 0 of section 1.
constexpr int kEditorMapSection = 1;
constexpr int kEditorMapLevel = 0;

}  // namespace

bool LR_SearchSys::CellsOfEditorMap(std::vector<Vector2I>& cells) {
    const MapDesign* map = GameTool_Resource::GetMainMap(kEditorMapSection, kEditorMapLevel);
    // Tested before the clear, so a missing map keeps the old cells, while a map without pages
    // empties the list.
    if (!map) return false;
    cells.clear();
    if (map->pageList.empty()) return true;
    for (const MD_GridUnit& unit : map->pageList.front().units) cells.push_back(unit.posI);
    return true;
}

void LR_SearchSys::GenDynamicRange() {
    CellsOfEditorMap(mDynamicRange);
}

void LR_SearchSys::GenEnemyRange() {
    CellsOfEditorMap(mEnemyShowRange);
}

void LR_SearchSys::CreateTushi() {
    if (LR_ScopeLegend* legend = GetComponentInChildren<LR_ScopeLegend>(true))
        legend->GenGZone(mDynamicRange, mEnemyShowRange);
}
