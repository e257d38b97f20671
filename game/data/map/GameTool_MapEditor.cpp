/*
 * Turns names into level assets and hands level writes to a replaceable store. Reads join a prefix
 * and a name and go to the resource system, so they work with no store installed. Writes ask
 * AssetStore() each time and handle null themselves. The ray lookup is separate and uses neither.
 */
#include "game/data/map/GameTool_MapEditor.h"

#include "engine/assets/Resources.h"
#include "game/data/resource/GameTool_Resource.h"

namespace {

// A function-local static is made on first use, so it does not depend on the order in which static
// objects of other files are initialised. Returning a reference lets InstallAssetStore replace the
// owner.
std::unique_ptr<MapAssetStore>& InstalledStore() {
    static std::unique_ptr<MapAssetStore> store;
    return store;
}

}  // namespace

// Section 2 gives "Maps/main/s2/". The closing slash matters, because GetMapRes joins path and
// name with nothing between them.
std::string GameTool_MapEditor::GetNowLevelPath(eMapDesignType _mapd, int _section) {
    if (_mapd != eMapDesignType::Main) return {};
    return std::string(EDITOR_LvMain_Path) + "s" + std::to_string(_section) + "/";
}

EnemyEditorCache* GameTool_MapEditor::GetEnemyCache(const std::string& _name) {
    return GameTool_Resource::LoadTemplateComponent<EnemyEditorCache>(EnemyBuffPath + _name);
}

BuffEditorCache* GameTool_MapEditor::GetBuffCache(const std::string& _name) {
    return GameTool_Resource::LoadTemplateComponent<BuffEditorCache>(EditorBuffPath + _name);
}

MapDesign* GameTool_MapEditor::GetMapRes(const std::string& _name, const std::string& _path) {
    const std::string path = _path + _name;
    // Asking first means Load is never reached for a missing map.
    if (!engine::Resources::Exists<MapDesign>(path)) return nullptr;
    return engine::Resources::Load<MapDesign>(path);
}

MapDesign* GameTool_MapEditor::CreateMapRes(const std::string& _name, const std::string& _path) {
    MapAssetStore* store = AssetStore();
    return store ? store->CreateMapRes(_name, _path) : nullptr;
}

void GameTool_MapEditor::SaveMapDesignForDirty(MapDesign& _map) {
    if (MapAssetStore* store = AssetStore()) store->SaveMapDesignForDirty(_map);
}

bool GameTool_MapEditor::DoSaveAssetToDisc() {
    MapAssetStore* store = AssetStore();
    return store ? store->DoSaveAssetToDisc() : true;
}

// The previous store is destroyed here, so a pointer taken earlier from AssetStore() must not be
// kept across this call.
void GameTool_MapEditor::InstallAssetStore(std::unique_ptr<MapAssetStore> store) {
    InstalledStore() = std::move(store);
}

MapAssetStore* GameTool_MapEditor::AssetStore() {
    return InstalledStore().get();
}

std::vector<engine::GameObject*> GameTool_MapEditor::GetComFromRay(
    engine::Vector2 pos, engine::GraphicRaycaster* _graphicRay) {
    std::vector<engine::GameObject*> objects;
    if (!_graphicRay) return objects;
    engine::PointerEventData pointer;
    pointer.position = pos;
    std::vector<engine::RaycastResult> hits;
    _graphicRay->Raycast(&pointer, hits);
    for (const engine::RaycastResult& hit : hits) {
        // Hits whose object reference is empty are left out, so the typed overload can use each
        // entry without a null test.
        if (engine::GameObject* object = hit.gameObject.get()) objects.push_back(object);
    }
    return objects;
}
