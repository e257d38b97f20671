#pragma once
// The enemy palette of the level editor: a copy of every entry of the enemy catalogue, ordered
// by the entries' mSortIndex, the first selected when the palette starts. A tapped entry reaches
// the editor through IT_Editor_SetEnemyCell, whose mGroupRoot is this palette (Of gives the typed
// view).

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/data/editor/EnemyEditorCache.h"

class EditorCoreRoot;

class EnemyGroupRoot : public engine::MonoBehaviour {
public:
    static constexpr const char* lrEditorEmyPath = "Editor/EnemyEditorCache/";

    engine::Ref<EditorCoreRoot> EditorCore;
    engine::Ref<engine::Transform> mContentRoot;
    std::vector<engine::Ref<EnemyEditorCache>> mEnemyCaches;

    // The palette a catalogue cell names as its group, or null.
    static EnemyGroupRoot* Of(engine::MonoBehaviour* group);

    void Reload();
    // Selects the first entry of that name; nothing when there is none.
    void SelectEnemy(const std::string& _name);
    void EnemyChacheClick(EnemyEditorCache* _enemy);

    BOOST_DESCRIBE_CLASS(EnemyGroupRoot, (engine::MonoBehaviour), (EditorCore, mContentRoot), (),
                         ())

protected:
    void Start() override { Reload(); }
};
