#pragma once
// Requests from the catalogue cells to the level editor of the screens above: a tapped enemy or
// buff cell asks to become the editor's chosen one. The record carries the cell and the panel it
// was found in (mGroupRoot, an EnemyGroupRoot or BuffGroupRoot above); the answering screens take
// the panel's editor core (EditorCoreRoot.SetEnemyCell / SetBuffCell). Both pointers are valid
// for the synchronous call only. One of the game's seams (game/README.md).

#include <boost/describe/class.hpp>

#include "engine/scene/MonoBehaviour.h"

class EnemyEditorCache;
class BuffEditorCache;

struct IT_Editor_SetEnemyCell {
    EnemyEditorCache* mCell = nullptr;
    engine::MonoBehaviour* mGroupRoot = nullptr;
};
BOOST_DESCRIBE_STRUCT(IT_Editor_SetEnemyCell, (), ())

struct IT_Editor_SetBuffCell {
    BuffEditorCache* mCell = nullptr;
    engine::MonoBehaviour* mGroupRoot = nullptr;
};
BOOST_DESCRIBE_STRUCT(IT_Editor_SetBuffCell, (), ())
