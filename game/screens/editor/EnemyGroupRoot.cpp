/*
 * Fills the enemy palette with copies of the catalogue's entries and passes the chosen one to the
 * editor core. Reload makes, sorts and stores the copies, then hands over the first; SelectEnemy
 * finds a stored copy by name and goes through EnemyChacheClick to the same SetEnemyCell.
 */
#include "game/screens/editor/EnemyGroupRoot.h"

#include <algorithm>

#include "engine/reflect/Reflect.h"
#include "game/screens/editor/EditorCatalogue.h"
#include "game/screens/editor/EditorCoreRoot.h"

CF_REFLECT(EnemyGroupRoot);

EnemyGroupRoot* EnemyGroupRoot::Of(engine::MonoBehaviour* group) {
    return dynamic_cast<EnemyGroupRoot*>(group);
}

void EnemyGroupRoot::Reload() {
    std::vector<EnemyEditorCache*> copies =
        EditorCatalogue::CopyAll<EnemyEditorCache>(lrEditorEmyPath, mContentRoot.get());
    for (EnemyEditorCache* copy : copies) {
        copy->mGroupRoot = this;
        copy->_select(false);
    }
    std::stable_sort(copies.begin(), copies.end(),
                     [](const EnemyEditorCache* a, const EnemyEditorCache* b) {
                         return a->mSortIndex < b->mSortIndex;
                     });
    mEnemyCaches.clear();
    for (EnemyEditorCache* copy : copies) {
        // Moving each copy to the end in sorted order makes the sibling order follow mSortIndex.
        copy->transform()->SetAsLastSibling();
        mEnemyCaches.emplace_back(copy);
    }
    if (!copies.empty() && EditorCore) EditorCore->SetEnemyCell(copies.front());
}

void EnemyGroupRoot::SelectEnemy(const std::string& _name) {
    if (auto* entry = EditorCatalogue::Named(mEnemyCaches, _name)) EnemyChacheClick(entry);
}

void EnemyGroupRoot::EnemyChacheClick(EnemyEditorCache* _enemy) {
    if (EditorCore) EditorCore->SetEnemyCell(_enemy);
}
