#include "game/data/editor/GridEditorCell.h"

#include "engine/reflect/Reflect.h"

CF_REFLECT(GridEditorCell);

void GridEditorCell::OnPointerClick(engine::PointerEventData& eventData) {
    if (!eventData.dragging) ClickEvent(eventData);
}

void GridEditorCell::ClickEvent(engine::PointerEventData& /*eventData*/) {}
