/*
 * Turns a tap on an enemy cell into a synchronous request naming the cell and its panel; without a
 * panel, nothing is sent.
 */
#include "game/data/editor/EnemyEditorCache.h"

#include "engine/reflect/Reflect.h"
#include "framework/core/request/Interface.h"
#include "game/data/editor/EditorRequests.h"

CF_REFLECT(EnemyEditorCache);

void EnemyEditorCache::ClickEvent(engine::PointerEventData& /*eventData*/) {
    if (!mGroupRoot) return;
    IT_Editor_SetEnemyCell request{this, mGroupRoot.get()};
    Interface::Call(request);
}
