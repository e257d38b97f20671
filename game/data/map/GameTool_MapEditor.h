#pragma once
// The level assets by name and path, for the fight, the map page and the level editor:
//
//   const EnemyEditorCache* slime = GameTool_MapEditor::GetEnemyCache("emy_slime");
//   MapDesign* map = GameTool_MapEditor::GetMapRes("MapDesign2",
//                        GameTool_MapEditor::GetNowLevelPath(eMapDesignType::Main, 1));
//
//   GetNowLevelPath(Main, s)     "Maps/main/s" + s + "/"; any other kind ""
//   GetEnemyCache(name)          the EnemyEditorCache at "Editor/EnemyEditorCache/" + name
//   GetBuffCache(name)           the BuffEditorCache at "Editor/BuffEditorCache/" + name
//   GetMapRes(name, path)        the MapDesign at path + name
//   CreateMapRes(name, path)     a new map there, through the installed store (MapAssetStore.h)
//   SaveMapDesignForDirty(map)   marks the map changed, through the installed store
//   DoSaveAssetToDisc()          writes the marked maps, through the installed store
//   GetComFromRay(pos, ray)      what the UI raycaster finds at a screen point, front-most first
//
// The loads are synchronous through Resources, so one name always gives the same shared asset;
// a missing asset gives null and no line: each caller says what the missing name means to it
// (the fight skips the unit, the map detail names it, the level editor drops it). Without a
// store installed (the game) CreateMapRes gives null, SaveMapDesignForDirty does nothing and
// DoSaveAssetToDisc gives true. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "game/data/editor/BuffEditorCache.h"
#include "game/data/editor/EnemyEditorCache.h"
#include "game/data/map/MapAssetStore.h"
#include "game/data/map/MapDesign.h"
#include "game/data/map/eMapDesignType.h"

struct GameTool_MapEditor {
    // Where an editor build keeps the resources; the paths here are below it.
    static constexpr const char* beforeResourcePath = "Assets/Resources/";
    static constexpr const char* EDITOR_LvMain_Path = "Maps/main/";
    static constexpr const char* EditorBuffPath = "Editor/BuffEditorCache/";
    static constexpr const char* EnemyBuffPath = "Editor/EnemyEditorCache/";

    static std::string GetNowLevelPath(eMapDesignType _mapd, int _section);
    static EnemyEditorCache* GetEnemyCache(const std::string& _name);
    static BuffEditorCache* GetBuffCache(const std::string& _name);
    static MapDesign* GetMapRes(const std::string& _name, const std::string& _path);

    static MapDesign* CreateMapRes(const std::string& _name, const std::string& _path);
    static void SaveMapDesignForDirty(MapDesign& _map);
    static bool DoSaveAssetToDisc();
    // Replaces the store the three functions above write through; null removes it.
    static void InstallAssetStore(std::unique_ptr<MapAssetStore> store);
    static MapAssetStore* AssetStore();

    // The objects `_graphicRay` hits at the screen point `pos` (pixels), front-most first, as
    // a pointer event of the current event system there would find them; empty without a
    // raycaster.
    static std::vector<engine::GameObject*> GetComFromRay(engine::Vector2 pos,
                                                          engine::GraphicRaycaster* _graphicRay);
    // The first behaviour T on those objects, in the same order; null when none carries one.
    template <typename T>
    static T* GetComFromRay(engine::Vector2 pos, engine::GraphicRaycaster* _graphicRay) {
        for (engine::GameObject* hit : GetComFromRay(pos, _graphicRay)) {
            if (T* found = hit->GetComponent<T>()) return found;
        }
        return nullptr;
    }
};
