/*
 * Turns pointer events on an edit cell into item popups or calls to the drag handler. The view
 * shares its working cell with whoever passed it to SetData, and every drag and drop event is
 * dropped while it has none. Derived views call Forget when their item can no longer be resolved,
 * which detaches the view from the cell.
 */
#include "game/screens/charge/ChaGridEditorOp.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/EventData.h"
#include "game/data/adapters/sound/GameTool_Sound.h"
#include "game/data/formula/GameTool_Vals.h"
#include "game/screens/charge/FCanvas_SkillsInfo.h"
#include "game/screens/charge/ItemPopups.h"
#include "game/screens/charge/uiDragHander.h"

CF_REFLECT(ChaGridEditorOp);

void ChaGridEditorOp::Start() {
    SetReadyLight(false);
}

void ChaGridEditorOp::SetReadyLight(bool on) {
    if (engine::GameObject* light = mReadyLight.get()) light->SetActive(on);
}

void ChaGridEditorOp::Forget() {
    // The working cell is shared, so it is emptied before the reference is released; a bare reset
    // would leave the lost item's guid in the layout.
    if (mCseData) mCseData->UnSetData();
    mCseData.reset();
}

void ChaGridEditorOp::OnPointerClick(engine::PointerEventData* eventData) {
    // The release that ends a drag can also arrive as a click, and must not open a popup.
    if (eventData->dragging) return;
    GameTool_Sound::PlaySound(kClickSound);
    // The sound has already played here, so an empty cell still answers the click, but opens
    // nothing.
    if (!mCseData || mCseData->isEmpty()) return;
    // The popup is chosen from the cell's position, not from the view's type().
    if (GameTool_Vals::GetGridTypeFromPos(mUniquePos) == eChargyGridType::Weapon) {
        ItemPopups::ShowWeaponOfGuid(mCseData->value());
    } else {
        ItemPopups::ShowSkillOfGuid(mCseData->value(), FCanvas_SkillsInfo::kFromEditCell);
    }
}

void ChaGridEditorOp::OnBeginDrag(engine::PointerEventData* eventData) {
    if (mCseData) uiDragHander::OnBeginDragChaGridBase(eventData, this);
}

void ChaGridEditorOp::OnDrag(engine::PointerEventData* eventData) {
    if (mCseData) uiDragHander::OnDragChaGridBase(eventData, this);
}

void ChaGridEditorOp::OnEndDrag(engine::PointerEventData* eventData) {
    if (mCseData) uiDragHander::OnEndDragChaGridBase(eventData, this);
}

void ChaGridEditorOp::OnDrop(engine::PointerEventData* eventData) {
    if (mCseData) uiDragHander::OnDrop(eventData);
}
