/*
 * Turns JSON level descriptions into map files through the level editor's store. Run installs the
 * store, hands each array entry to Describe and then has the marked maps written in one go.
 * Describe checks an entry, tries its fields on a throwaway map, then sets them on the real map
 * and marks it. A faulty entry costs an error line and a false result, while the entries after it
 * still go on.
 */
#include "app/SaveLevels.h"

#include <memory>
#include <optional>
#include <string>

#include "app/EditorMapStore.h"
#include "engine/assets/AssetReferences.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/core/Application.h"
#include "engine/log/Debug.h"
#include "game/data/map/GameTool_MapEditor.h"

namespace {

void Fail(const std::string& what) {
    engine::Debug::LogError("cf-save-levels: " + what);
}

// The map at `path`: loaded when its file is there, else made by the store; null after an
// error line.
MapDesign* MapAt(const std::string& path) {
    if (engine::Resources::Exists<MapDesign>(path)) {
        if (MapDesign* map = engine::Resources::Load<MapDesign>(path)) return map;
    }
    // For "Maps/main/s1/MapDesign4" the folder is "Maps/main/s1/", slash kept, and the name is
    // "MapDesign4". A path without a slash gives an empty folder and is the name as a whole.
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    return GameTool_MapEditor::CreateMapRes(path.substr(folder.size()), folder);
}

std::optional<std::string> ReadInto(MapDesign& map, const nlohmann::ordered_json& fields) {
    return engine::FieldReader::ReadFields(engine::ObjectView::Of(map), fields,
                                           engine::AssetReferences::ReadOptions(nullptr));
}

bool Describe(const nlohmann::ordered_json& level, std::size_t index) {
    const auto path = level.is_object() ? level.find("path") : level.end();
    if (!level.is_object() || path == level.end() || !path->is_string()) {
        Fail("level " + std::to_string(index) + ": no \"path\" text");
        return false;
    }
    const auto fields = level.find("fields");
    if (fields == level.end() || !fields->is_object()) {
        Fail("level " + std::to_string(index) + ": no \"fields\" object");
        return false;
    }
    // Read into a scratch map first, so that a fault half-way leaves the level's map as it was.
    MapDesign* scratch = engine::ScriptableObject::CreateInstance<MapDesign>();
    const auto fault = ReadInto(*scratch, *fields);
    engine::Object::DestroyImmediate(scratch);
    if (fault) {
        Fail(path->get<std::string>() + ": " + *fault);
        return false;
    }
    MapDesign* map = MapAt(path->get<std::string>());
    if (!map) return false;
    // The same fields have just been read into the scratch map without a fault, so the result is
    // not looked at here.
    ReadInto(*map, *fields);
    GameTool_MapEditor::SaveMapDesignForDirty(*map);
    return true;
}

}  // namespace

bool SaveLevels::Run(const nlohmann::ordered_json& descriptions) {
    if (!descriptions.is_array()) {
        Fail("the levels are not a JSON array");
        return false;
    }
    GameTool_MapEditor::InstallAssetStore(
        std::make_unique<EditorMapStore>(engine::Application::dataPath()));
    bool whole = true;
    // Describe stands left of && so that it still runs after an earlier level has failed.
    for (std::size_t i = 0; i < descriptions.size(); ++i)
        whole = Describe(descriptions[i], i) && whole;
    whole = GameTool_MapEditor::DoSaveAssetToDisc() && whole;
    // The store has to stay installed until the save above is done.
    GameTool_MapEditor::InstallAssetStore(nullptr);
    return whole;
}
