/*
 * Turns pointer drags into edits of the working layout. A begin handler records the kind of drag
 * in static state, shows the image and lights the matching cells; the move handlers only act while
 * that state fits; the end handlers look under the pointer, apply an edit and always finish with
 * EndDrag. Card drops and cell drops meet in the same two equip functions, one for weapons and one
 * for skills, which place the value and then redraw the page. Because that redraw can interrupt
 * the drag while an end handler is still running, the handlers must not count on the drag state
 * after an edit.
 */
#include "game/screens/charge/uiDragHander.h"

#include <cmath>
#include <vector>

#include "engine/ui/events/GraphicRaycaster.h"
#include "framework/utils/geometry/ToolGraph.h"
#include "game/data/adapters/sound/GameTool_Sound.h"
#include "game/data/formula/GameTool_Vals.h"
#include "game/data/global/MHGlobalData.h"
#include "game/data/save/GameSave_Bagpack.h"
#include "game/fight/machine/layout/MHChargeSystem.h"
#include "game/screens/charge/uiBagPack_SkillProto.h"
#include "game/screens/charge/uiBagPack_weaponProto.h"
#include "game/screens/charge/uiPageCharge.h"
#include "game/screens/popups/GuideHooks.h"
#include "game/screens/tabs/uiMainScreen.h"

namespace {

constexpr float kVerticalShare = 1.5f;  // a card drag starts when |dy| × this > |dx|

CSE_Root* CurrentLayout() {
    MHChargeSystem* charge = MHChargeSystem::instance();
    return charge && charge->mEidtor ? charge->mEidtor->curentCSE() : nullptr;
}

// State 1 is sent for a weapon drag, 2 for a skill drag and 0 when no drag is on.
void SetReady(int state) {
    if (uiPageCharge* page = uiPageCharge::Current()) page->SetChargeModelReady(state);
}

uiGameTopTabMgr* TopBar() {
    uiMainScreen* main = uiMainScreen::Current();
    return main ? main->mGameTopMgr.get() : nullptr;
}

uiChargeDragProto* DragImage() {
    uiGameTopTabMgr* bar = TopBar();
    return bar ? bar->mDragObj.get() : nullptr;
}

// The last cell of `cells` whose value `matches`, or none.
template <typename Matches>
std::shared_ptr<CSE_Single> LastCell(const CSE_Root::Cells& cells, Matches matches) {
    std::shared_ptr<CSE_Single> found;
    for (const std::shared_ptr<CSE_Single>& cell : cells) {
        if (matches(*cell)) found = cell;
    }
    return found;
}

// Puts `value` on `target`; the source cell is emptied (a move onto an empty target) or takes
// the target's value (a swap).
void PlaceOnto(CSE_Single& target, const std::shared_ptr<CSE_Single>& source,
               const std::string& value) {
    // The source is written first because a swap needs the target's old value, which the last line
    // overwrites. With A on cell 1 and B on cell 2, dropping A on cell 2 gives B on cell 1 and A
    // on cell 2. Without a source, B simply leaves the layout.
    if (source) {
        if (target.isEmpty()) {
            source->UnSetData();
        } else {
            source->SetData(target.value());
        }
    }
    target.SetData(value);
}

}  // namespace

// Leaves the dragged card's Ref and the lit cells alone. The release still reaches EndDrag, which
// runs whatever the state is and cleans those up.
void uiDragHander::interruptDrag() {
    if (mDragState == eDragType::None) return;
    HideImage();
    mDragState = eDragType::None;
}

bool uiDragHander::OnBeginDrag(engine::PointerEventData* eventData) {
    engine::GameObject* dragged = eventData->pointerDrag.get();
    DragDropBase* card = dragged ? dragged->GetComponent<DragDropBase>() : nullptr;
    if (!card) return false;
    // The comparison is strict, so no movement at all does not start a drag. A delta of (14, 10)
    // starts one, since 15 > 14; (15, 10) does not.
    if (!(std::fabs(eventData->delta.y) * kVerticalShare > std::fabs(eventData->delta.x))) {
        return false;
    }
    uiPageCharge* page = uiPageCharge::Current();
    if (page && page->isShowFastMode()) return false;
    // The kind of card decides everything that follows: the state, which Ref is kept, the sound
    // and which cells light up.
    if (auto* weapon = dynamic_cast<uiBagPack_weaponProto*>(card)) {
        mDragState = eDragType::WeaponItem;
        mDragWeapon = weapon;
        weapon->Draged(true);
        ShowImage(weapon->mIcons ? weapon->mIcons->sprite() : nullptr);
        GameTool_Sound::PlaySound(kWeaponDrag);
        SetReady(1);
        return true;
    }
    if (auto* skill = dynamic_cast<uiBagPack_SkillProto*>(card)) {
        mDragState = eDragType::SkillItem;
        mDragSkillWeapon = skill;
        skill->Draged(true);
        ShowImage(skill->mIcons ? skill->mIcons->sprite() : nullptr);
        GameTool_Sound::PlaySound(kSkillDrag);
        SetReady(2);
        return true;
    }
    // A draggable that is neither kind of card starts nothing, and any cells still lit are put
    // out.
    SetReady(0);
    return false;
}

bool uiDragHander::OnDrag(engine::PointerEventData* eventData) {
    // After interruptDrag the state is None, so the remaining move events of that press are turned
    // down here.
    if (mDragState != eDragType::WeaponItem && mDragState != eDragType::SkillItem) return false;
    MoveImage(*eventData);
    return true;
}

void uiDragHander::OnEndDrag(engine::PointerEventData* eventData) {
    if (mDragState == eDragType::WeaponItem || mDragState == eDragType::SkillItem) {
        HideImage();
        // The target is resolved before any edit, while the views of the current machine copy
        // still exist; an edit redraws the page.
        ChaGridBase* target = GetComFromRay<ChaGridBase>(*eventData);
        engine::GameObject* dragged = eventData->pointerDrag.get();
        DragDropBase* card = dragged ? dragged->GetComponent<DragDropBase>() : nullptr;
        auto* weaponCard = dynamic_cast<uiBagPack_weaponProto*>(card);
        auto* skillCard = dynamic_cast<uiBagPack_SkillProto*>(card);
        // Card and cell must be of the same kind. A weapon card over a skill cell fails both
        // branches, so the layout stays as it was and no sound plays.
        if (auto* cell = dynamic_cast<ChaWeaponGridEditor*>(target); cell && weaponCard) {
            EquipWeaponItemToModelHandlre(*weaponCard, *cell);
            GameTool_Sound::PlaySound(kWeaponSet);
        } else if (auto* skillCell = dynamic_cast<ChaSkillGridEditor*>(target);
                   skillCell && skillCard) {
            EquipSkillItemToModelHandlre(*skillCard, *skillCell);
            GameTool_Sound::PlaySound(kSkillSet);
        }
    }
    // Outside the state check, so an interrupted or missed drop also releases the card and puts
    // out the cells.
    EndDrag();
}

// No card Ref is stored for a cell drag; the end handler is given the source cell again by its
// caller.
bool uiDragHander::OnBeginDragChaGridBase(engine::PointerEventData*, ChaGridEditorOp* cell) {
    if (auto* skill = dynamic_cast<ChaSkillGridEditor*>(cell)) {
        mDragState = eDragType::SkillGird;
        ShowImage(skill->mSkillIcon ? skill->mSkillIcon->sprite() : nullptr);
        SetReady(2);
        return true;
    }
    if (auto* weapon = dynamic_cast<ChaWeaponGridEditor*>(cell)) {
        mDragState = eDragType::WeaponGird;
        ShowImage(weapon->mWeaponIcon ? weapon->mWeaponIcon->sprite() : nullptr);
        SetReady(1);
        return true;
    }
    return false;
}

bool uiDragHander::OnDragChaGridBase(engine::PointerEventData* eventData, ChaGridEditorOp*) {
    if (mDragState != eDragType::WeaponGird && mDragState != eDragType::SkillGird) return false;
    MoveImage(*eventData);
    return true;
}

void uiDragHander::OnEndDragChaGridBase(engine::PointerEventData* eventData,
                                        ChaGridEditorOp* fromCell) {
    CSE_Root* layout = CurrentLayout();
    if ((mDragState == eDragType::WeaponGird || mDragState == eDragType::SkillGird) && fromCell &&
        layout) {
        HideImage();
        // Kept in a local because AllReset below can set the drag state to None through
        // interruptDrag, and the removal sound is chosen after it.
        const bool weapon = mDragState == eDragType::WeaponGird;
        // Tested before the cells. The lookup skips objects in front that have no scroll view, so
        // a scroll view anywhere under the pointer means removal, even if a cell is hit too.
        if (GetComFromRay<engine::ScrollRect>(*eventData)) {
            layout->GetCesSingleData(fromCell->mUniquePos)->UnSetData();
            if (uiPageCharge* page = uiPageCharge::Current()) page->AllReset();
            GameTool_Sound::PlaySound(weapon ? kWeaponRemove : kSkillRemove);
        } else {
            ChaGridBase* target = GetComFromRay<ChaGridBase>(*eventData);
            const std::string value = layout->GetCesSingleData(fromCell->mUniquePos)->value();
            GameSave_Bagpack* bag = GameSave_Bagpack::instance();
            auto* weaponTarget = dynamic_cast<ChaWeaponGridEditor*>(target);
            auto* skillTarget = dynamic_cast<ChaSkillGridEditor*>(target);
            if (weaponTarget && dynamic_cast<ChaWeaponGridEditor*>(fromCell)) {
                // The cell only stores a value, so the record is looked up in the bag first; if
                // the bag no longer has it, nothing is placed and no sound plays.
                if (const BagWeaponSaveStruct* record = bag->GetBagWeaponSaveFormGuid(value)) {
                    EquipWeaponItemToModelHandlre(record->_Guid, *weaponTarget);
                    GameTool_Sound::PlaySound(kWeaponSet);
                }
            } else if (skillTarget && dynamic_cast<ChaSkillGridEditor*>(fromCell)) {
                // Despite its name, the lookup is given the cell's value, and the equip function
                // below fills skill cells with guids.
                if (const BagSkillSaveStruct* record = bag->GetBagSkillSaveFormRes(value)) {
                    EquipSkillItemToModelHandlre(record->_Guid, *skillTarget);
                    GameTool_Sound::PlaySound(kSkillSet);
                }
            }
        }
    }
    EndDrag();
}

void uiDragHander::EquipWeaponItemToModelHandlre(const std::string& weaponGuid,
                                                 ChaWeaponGridEditor& cell) {
    CSE_Root* layout = CurrentLayout();
    if (!layout) return;
    const std::shared_ptr<CSE_Single> target = layout->GetCesSingleData(cell.mUniquePos);
    // Dropping an item on its own cell returns before AfterEquip, so the page is not rebuilt for
    // nothing.
    if (!target->isEmpty() && target->value() == weaponGuid) return;
    // The cell the weapon stands on now, or null when it comes from the bag. Passing it on keeps
    // one weapon from standing on two cells.
    const std::shared_ptr<CSE_Single> source =
        LastCell(layout->weaponList(),
                 [&](const CSE_Single& single) { return single.value() == weaponGuid; });
    PlaceOnto(*target, source, weaponGuid);
    AfterEquip();
}

void uiDragHander::EquipWeaponItemToModelHandlre(const uiBagPack_weaponProto& card,
                                                 ChaWeaponGridEditor& cell) {
    EquipWeaponItemToModelHandlre(card.saveData()._Guid, cell);
}

void uiDragHander::EquipSkillItemToModelHandlre(const std::string& guid, ChaSkillGridEditor& cell) {
    CSE_Root* layout = CurrentLayout();
    if (!layout) return;
    const std::shared_ptr<CSE_Single> target = layout->GetCesSingleData(cell.mUniquePos);
    if (!target->isEmpty() && target->value() == guid) return;
    GameSave_Bagpack* bag = GameSave_Bagpack::instance();
    const BagSkillSaveStruct* placed = bag->GetBagSkillSaveFormRes(guid);
    const std::string kind = placed ? placed->_resName : std::string();
    // The search goes by kind, not guid, so two bag skills with the same _resName do not end up
    // side by side. If g1 stands on cell 1 and g2 of the same kind is dropped on empty cell 3,
    // cell 1 is emptied and cell 3 gets g2. If g2 is dropped on g1 itself, source and target are
    // the same cell and g2 replaces g1. A guid the bag does not know has no source.
    const std::shared_ptr<CSE_Single> source =
        LastCell(layout->skillList(), [&](const CSE_Single& single) {
            const BagSkillSaveStruct* record = bag->GetBagSkillSaveFormRes(single.value());
            return placed && record && record->_resName == kind;
        });
    PlaceOnto(*target, source, guid);
    AfterEquip();
}

void uiDragHander::EquipSkillItemToModelHandlre(const uiBagPack_SkillProto& card,
                                                ChaSkillGridEditor& cell) {
    EquipSkillItemToModelHandlre(card.saveData()._Guid, cell);
}

// The old guide overlay is closed before the redraw, and the next guide check runs after it, when
// the page already shows the new layout.
void uiDragHander::AfterEquip() {
    GuideHooks::CheckAndDestory();
    if (uiPageCharge* page = uiPageCharge::Current()) page->AllReset();
    GuideHooks::CheckGuideFromSkill();
}

void uiDragHander::EndDrag() {
    mDragState = eDragType::None;
    // The card is reached through its Ref, since the redraw of a successful drop may have
    // destroyed it; then there is nothing left to restore.
    if (uiBagPack_weaponProto* weapon = mDragWeapon.get()) weapon->Draged(false);
    mDragWeapon = nullptr;
    if (uiBagPack_SkillProto* skill = mDragSkillWeapon.get()) skill->Draged(false);
    mDragSkillWeapon = nullptr;
    SetReady(0);
}

// Returns the first object in the raycaster's order that passes the test, not simply the topmost
// hit, so objects without the wanted component do not block the search. Without a page or
// raycaster it returns null, which the end handlers treat as a drop on nothing.
engine::GameObject* uiDragHander::FirstHit(const engine::PointerEventData& eventData,
                                           bool (*matches)(engine::GameObject&)) {
    uiPageCharge* page = uiPageCharge::Current();
    engine::GraphicRaycaster* raycaster =
        page ? page->GetComponent<engine::GraphicRaycaster>() : nullptr;
    if (!raycaster) return nullptr;
    // Raycast takes a non-const pointer, so it works on a copy and the caller's event stays
    // unchanged.
    engine::PointerEventData probe = eventData;
    std::vector<engine::RaycastResult> hits;
    raycaster->Raycast(&probe, hits);
    for (const engine::RaycastResult& hit : hits) {
        if (engine::GameObject* object = hit.gameObject.get(); object && matches(*object)) {
            return object;
        }
    }
    return nullptr;
}

void uiDragHander::ShowImage(engine::Sprite* sprite) {
    // Without a top bar the drag still runs, just with no picture; the drop does not depend on the
    // image.
    if (uiChargeDragProto* image = DragImage()) {
        image->gameObject()->SetActive(true);
        image->SetSprite(sprite);
    }
}

void uiDragHander::HideImage() {
    if (uiChargeDragProto* image = DragImage()) image->gameObject()->SetActive(false);
}

void uiDragHander::MoveImage(const engine::PointerEventData& eventData) {
    uiGameTopTabMgr* bar = TopBar();
    uiChargeDragProto* image = bar ? bar->mDragObj.get() : nullptr;
    MHGlobalData* global = MHGlobalData::instance();
    auto* rect = image ? engine::RectTransform::Of(image->transform()) : nullptr;
    if (!rect || !global) return;
    // Converts the pointer's screen position into the space of the drag root. The bar needs no
    // check of its own here, because a non-null rect implies that the image was found through it.
    rect->SetAnchoredPosition(ToolGraph::ScreenPosToUI(eventData.position, global->mUICamera.get(),
                                                       bar->mDragRootTrans.get()));
}
