/*
 * Keeps a cell's selected flag and check mark in step, and filters pointer clicks before they
 * reach the ClickEvent of a derived cell.
 */
#include "game/data/editor/GridEditorCell.h"

#include "engine/reflect/Reflect.h"

CF_REFLECT(GridEditorCell);

void GridEditorCell::_select(bool value) {
    mIsSelect = value;
    if (mCheckmark) mCheckmark->SetActive(value);
}

void GridEditorCell::OnPointerClick(engine::PointerEventData* eventData) {
    if (eventData && !eventData->dragging) ClickEvent(*eventData);
}

void GridEditorCell::ClickEvent(engine::PointerEventData& /*eventData*/) {}
