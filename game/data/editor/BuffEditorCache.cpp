/*
 * Turns a tap on a buff cell into a synchronous request naming the cell and its panel; without a
 * panel, nothing is sent.
 */
#include "game/data/editor/BuffEditorCache.h"

#include "engine/reflect/Reflect.h"
#include "framework/core/request/Interface.h"
#include "game/data/editor/EditorRequests.h"

CF_REFLECT(BuffEditorCache);

void BuffEditorCache::ClickEvent(engine::PointerEventData& /*eventData*/) {
    if (!mBuffGroupRoot) return;
    IT_Editor_SetBuffCell request{this, mBuffGroupRoot.get()};
    Interface::Call(request);
}
