#pragma once
// Where the writing level-asset functions of GameTool_MapEditor go: the level editor makes,
// marks and writes level maps through the store it installs. The game installs none, so there
// a map cannot be made (CreateMapRes gives null), a mark does nothing and a write of the marked
// maps has nothing to do (DoSaveAssetToDisc gives true).
//
//   GameTool_MapEditor::InstallAssetStore(std::make_unique<FileMapStore>(...));  // the editor
//   MapDesign* map = GameTool_MapEditor::CreateMapRes("MapDesign4", "Maps/main/s1/");
//   GameTool_MapEditor::SaveMapDesignForDirty(*map);
//   GameTool_MapEditor::DoSaveAssetToDisc();
//
// Names and paths are those of resource paths (AssetPath.h): `path` ends with "/" and `name`
// has no extension, so path + name is the map's resource path. Main thread only.

#include <string>

class MapDesign;

class MapAssetStore {
public:
    virtual ~MapAssetStore() = default;

    // A new map at path + name, which Resources gives for that path from then on; null after
    // the store's error line.
    virtual MapDesign* CreateMapRes(const std::string& name, const std::string& path) = 0;
    // Marks `map` (a loaded or created map) changed: the next DoSaveAssetToDisc writes it.
    virtual void SaveMapDesignForDirty(MapDesign& map) = 0;
    // Writes every marked map and clears the marks of those written; false when a write failed
    // (its mark stays, so the next call tries it again).
    virtual bool DoSaveAssetToDisc() = 0;
};
