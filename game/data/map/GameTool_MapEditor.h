#pragma once
// The level catalogues by name: the enemy entries ("Editor/EnemyEditorCache/" + name) that the
// maps' units name, and the buff entries ("Editor/BuffEditorCache/" + name) their buffs name.
// Synchronous loads through GameTool_Resource, so one name always gives the same shared entry.
//
//   const EnemyEditorCache* slime = GameTool_MapEditor::GetEnemyCache("emy_slime");
//
// A missing entry gives null and no line: each caller says what the missing name means to it
// (the fight skips the unit, the level editor drops it).

#include <string>

#include "game/data/editor/BuffEditorCache.h"
#include "game/data/editor/EnemyEditorCache.h"

struct GameTool_MapEditor {
    static constexpr const char* EnemyCachePath = "Editor/EnemyEditorCache/";
    static constexpr const char* BuffCachePath = "Editor/BuffEditorCache/";

    static EnemyEditorCache* GetEnemyCache(const std::string& _name);
    static BuffEditorCache* GetBuffCache(const std::string& _name);
};
