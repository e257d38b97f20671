#pragma once
// The level editor's level maps as files of the content folder: the store that `chargeforge
// --editor` installs behind GameTool_MapEditor's writing functions (MapAssetStore.h). It writes
// below "Maps/main/" only, each file atomically through the engine's asset store
// (engine/assets/AssetStore.h), in the form the content is read in: the map's fields by name,
// as MapDesign1.json of the pack shows.
//
//   GameTool_MapEditor::InstallAssetStore(std::make_unique<EditorMapStore>(assetsRoot));
//
// CreateMapRes writes an empty map's file at once and loads it, so Resources gives it for its
// path from then on; a file that is there but cannot be read is never written over (one line).
// Maps marked changed are written, in the order they were first marked, by DoSaveAssetToDisc.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/scene/Ref.h"
#include "game/data/map/MapAssetStore.h"
#include "game/data/map/MapDesign.h"

class EditorMapStore : public MapAssetStore {
public:
    static constexpr const char* kWritableFolder = "Maps/main/";

    explicit EditorMapStore(std::filesystem::path assetsRoot);

    MapDesign* CreateMapRes(const std::string& name, const std::string& path) override;
    void SaveMapDesignForDirty(MapDesign& map) override;
    bool DoSaveAssetToDisc() override;

    // The text of the map's file; nothing (with the reason in `why`) for a field that has no
    // form in a file.
    static std::optional<std::string> Text(const MapDesign& map, std::string& why);

    // The store the files go through (tests inject failures into it).
    engine::AssetStore& files() { return files_; }

private:
    bool Write(const std::string& resourcePath, const MapDesign& map);

    engine::AssetStore files_;
    std::vector<engine::Ref<MapDesign>> marked_;
};
