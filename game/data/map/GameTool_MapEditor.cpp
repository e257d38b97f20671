#include "game/data/map/GameTool_MapEditor.h"

#include "game/data/resource/GameTool_Resource.h"

EnemyEditorCache* GameTool_MapEditor::GetEnemyCache(const std::string& _name) {
    return GameTool_Resource::LoadTemplateComponent<EnemyEditorCache>(EnemyCachePath + _name);
}

BuffEditorCache* GameTool_MapEditor::GetBuffCache(const std::string& _name) {
    return GameTool_Resource::LoadTemplateComponent<BuffEditorCache>(BuffCachePath + _name);
}
