/*
 * Fills the palette with catalogue copies and forwards each choice to EditorCoreRoot. Taps,
 * selection by name and the initial choice all end in SetBuffCell, so the palette itself stores no
 * selection.
 */
#include "game/screens/editor/BuffGroupRoot.h"

#include "engine/reflect/Reflect.h"
#include "game/screens/editor/EditorCatalogue.h"
#include "game/screens/editor/EditorCoreRoot.h"

CF_REFLECT(BuffGroupRoot);

BuffGroupRoot* BuffGroupRoot::Of(engine::MonoBehaviour* group) {
    // The cast yields null both for a null group and for one of another type.
    return dynamic_cast<BuffGroupRoot*>(group);
}

void BuffGroupRoot::Reload() {
    mbuffCaches.clear();
    for (BuffEditorCache* copy :
         EditorCatalogue::CopyAll<BuffEditorCache>(lrEditorBuffPath, mContentRoot.get())) {
        copy->mBuffGroupRoot = this;
        // Each copy starts unselected, so the first entry's selection below is the only one this
        // method requests.
        copy->_select(false);
        mbuffCaches.emplace_back(copy);
    }
    // An empty catalogue requests no selection at all, which also keeps front() from being called
    // on an empty vector.
    if (!mbuffCaches.empty() && EditorCore) EditorCore->SetBuffCell(mbuffCaches.front().get());
}

void BuffGroupRoot::SelectBuff(const std::string& _name) {
    if (auto* entry = EditorCatalogue::Named(mbuffCaches, _name)) BuffChacheClick(entry);
}

void BuffGroupRoot::BuffChacheClick(BuffEditorCache* _buff) {
    if (EditorCore) EditorCore->SetBuffCell(_buff);
}
