/*
 * Turns level maps into JSON files below the assets root and keeps a list of the maps marked as
 * changed. Creating and saving both go through Write, which gets the JSON from Text and hands it
 * to the asset store. Marking a map touches no file; DoSaveAssetToDisc walks the list, writes each
 * map, and keeps those whose write failed for the next call.
 */
#include "app/EditorMapStore.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/log/Debug.h"
#include "engine/reflect/ObjectView.h"
#include "tools/content/sheets/TemplateJson.h"

EditorMapStore::EditorMapStore(std::filesystem::path assetsRoot)
    : files_(std::move(assetsRoot), {kWritableFolder}) {}

std::optional<std::string> EditorMapStore::Text(const MapDesign& map, std::string& why) {
    const engine::ObjectView view = engine::ObjectView::Of(map);
    std::vector<std::string> names;
    for (const engine::FieldInfo& field : view.type->fields()) names.emplace_back(field.name());
    std::optional<nlohmann::ordered_json> fields = TemplateJson().Fields(view, names, why);
    if (!fields) return std::nullopt;
    return TemplateJson::Text(*fields);
}

bool EditorMapStore::Write(const std::string& resourcePath, const MapDesign& map) {
    std::string why;
    const std::optional<std::string> text = Text(map, why);
    if (!text) {
        engine::Debug::LogError("关卡编辑器: " + resourcePath + " 不能写出: " + why);
        return false;
    }
    return files_.Write(resourcePath + ".json", *text);
}

MapDesign* EditorMapStore::CreateMapRes(const std::string& name, const std::string& path) {
    // The two parts are joined as they are, so the path must bring its own final slash:
    // "Maps/main/" and "7" give "Maps/main/7", to which Write adds ".json".
    const std::string resourcePath = path + name;
    // The editor asks only for a map it could not load: a file there is one that does not read,
    // and someone may still mend it.
    if (engine::Resources::Exists<MapDesign>(resourcePath)) {
        engine::Debug::LogError("关卡编辑器: " + resourcePath + " 已有文件但读不出, 不会被覆盖");
        return nullptr;
    }
    MapDesign* empty = engine::ScriptableObject::CreateInstance<MapDesign>();
    const bool written = empty && Write(resourcePath, *empty);
    // This instance only supplies the text of an empty map. The caller gets the one Resources
    // loads from the new file, or null when the write failed.
    if (empty) engine::Object::DestroyImmediate(empty);
    return written ? engine::Resources::Load<MapDesign>(resourcePath) : nullptr;
}

void EditorMapStore::SaveMapDesignForDirty(MapDesign& map) {
    const bool marked =
        std::any_of(marked_.begin(), marked_.end(),
                    [&](const engine::Ref<MapDesign>& held) { return held.get() == &map; });
    if (!marked) marked_.emplace_back(&map);
}

bool EditorMapStore::DoSaveAssetToDisc() {
    bool allWritten = true;
    std::vector<engine::Ref<MapDesign>> failed;
    for (const engine::Ref<MapDesign>& map : marked_) {
        if (!map) continue;
        if (map->resourcePath().empty()) {
            engine::Debug::LogError("关卡编辑器: 地图" + map->name() + "没有文件路径, 不能保存");
            allWritten = false;
            // Unlike a failed write, a map without a path leaves the list, so it has to be marked
            // again before a later save tries it.
            continue;
        }
        if (!Write(map->resourcePath(), *map)) {
            failed.push_back(map);
            allWritten = false;
        }
    }
    marked_ = std::move(failed);
    return allWritten;
}
