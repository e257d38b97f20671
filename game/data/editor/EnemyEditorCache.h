#pragma once
// An entry of the enemy catalogue ("Editor/EnemyEditorCache/" + name): a template whose cell
// names the enemy template it stands for. The level editor shows the entries as cells; a tap
// makes the cell the editor's chosen enemy.
//
// mEnemy is the enemy's template (by path, {"asset": "Prefab/Enemy/..."}); the fight reads its
// enemy definition from it. mGroupRoot is the editor panel holding the cell (an EnemyGroupRoot of
// the screens), held as its base type; the screens give the typed view.

#include <boost/describe/class.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/data/editor/GridEditorCell.h"

class EnemyEditorCache : public GridEditorCell {
public:
    engine::Ref<engine::GameObject> mEnemy;
    engine::Ref<engine::MonoBehaviour> mGroupRoot;

    // With a panel set, asks the editor to choose this cell (IT_Editor_SetEnemyCell).
    void ClickEvent(engine::PointerEventData& eventData) override;

    BOOST_DESCRIBE_CLASS(EnemyEditorCache, (GridEditorCell), (mEnemy, mGroupRoot), (), ())
};
