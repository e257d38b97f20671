#pragma once
// The buff palette of the level editor: a copy of every entry of the buff catalogue, in the
// folder's order, the first selected when the palette starts. A tapped entry reaches the editor
// through IT_Editor_SetBuffCell, whose mGroupRoot is this palette (Of gives the typed view).

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/data/editor/BuffEditorCache.h"

class EditorCoreRoot;

class BuffGroupRoot : public engine::MonoBehaviour {
public:
    static constexpr const char* lrEditorBuffPath = "Editor/BuffEditorCache/";

    engine::Ref<EditorCoreRoot> EditorCore;
    engine::Ref<engine::Transform> mContentRoot;
    std::vector<engine::Ref<BuffEditorCache>> mbuffCaches;

    // The palette a catalogue cell names as its group, or null.
    static BuffGroupRoot* Of(engine::MonoBehaviour* group);

    void Reload();
    // Selects the first entry of that name; nothing when there is none.
    void SelectBuff(const std::string& _name);
    void BuffChacheClick(BuffEditorCache* _buff);

    BOOST_DESCRIBE_CLASS(BuffGroupRoot, (engine::MonoBehaviour), (EditorCore, mContentRoot), (), ())

protected:
    void Start() override { Reload(); }
};
