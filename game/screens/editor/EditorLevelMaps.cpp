/*
 * Turns a content folder name into its loaded level maps, checking the name and then the disk
 * first, so a refused or absent folder gives an empty list.
 */
#include "game/screens/editor/EditorLevelMaps.h"

#include <filesystem>

#include "engine/assets/AssetPath.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"

std::vector<MapDesign*> EditorLevelMaps::InFolder(const std::string& folder) {
    if (folder.empty() || engine::AssetPath::Refusal(folder, true)) return {};
    std::error_code error;
    const auto path = std::filesystem::path(engine::Application::dataPath()) / folder;
    if (!std::filesystem::is_directory(path, error)) return {};
    return engine::Resources::LoadAll<MapDesign>(folder);
}
