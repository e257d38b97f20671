#pragma once
// The one drag onto the charge machine in progress, and the formation edits it makes. The bag
// cards (DragDropBase) and the machine edit view's cells (ChaGridEditorOp) hand it their drag
// events; it shows and moves the drag image of the top bar, lights the cells that may take the
// item (the skill page's SetChargeModelReady), finds the drop target under the pointer through
// the skill page's raycaster (front-most first), edits the working layout of the formation
// editor and plays the sounds. No drop saves: the layout reaches the save through the page's
// save button.
//
//   card onto a weapon / skill cell    Equip…ItemToModelHandlre, "…_Set_Normal"
//   cell onto another cell of its kind move or swap, "…_Set_Normal" (onto itself: the sound only)
//   cell onto the bag (a scroll view)  the cell emptied, the page redrawn, "…_Remove"
//   anything else                      nothing
//
// A card drag starts only when the first movement since the press is mostly vertical
// (|dy| × 1.5 > |dx|, screen pixels) and the page is not in fast-decompose mode; a cell drag
// always starts. The dragged card is held as a Ref: a card destroyed by a redraw during the drag
// reads as none. interruptDrag (the page's AllReset) hides the image and ends the drag; its
// release then places nothing.
//
// The edits (the formation editor's rules):
//   a weapon dropped on the cell that holds it    nothing, no redraw
//   a weapon that stands on another cell          moves there (target empty) or swaps
//   a weapon on no cell onto an occupied cell     replaces it (the old one back to the bag)
//   a skill                                       as a weapon, unique by kind (_resName): the
//                                                 kind's last cell is the source
// Each edit that changes something closes the guide's overlay, redraws the page (AllReset) and
// runs the guide's skill-page check.

#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/EventData.h"
#include "game/screens/charge/ChaGridEditorOp.h"
#include "game/screens/charge/ChaSkillGridEditor.h"
#include "game/screens/charge/ChaWeaponGridEditor.h"

class uiBagPack_weaponProto;
class uiBagPack_SkillProto;

enum class eDragType { None = 0, WeaponItem = 1, SkillItem = 2, WeaponGird = 3, SkillGird = 4 };

struct uiDragHander {
    static constexpr const char* kWeaponDrag = "event:/UI/UI_Weapon_Drag";
    static constexpr const char* kSkillDrag = "event:/UI/UI_Runes_Drag";
    static constexpr const char* kWeaponSet = "event:/UI/UI_Weapon_Set_Normal";
    static constexpr const char* kSkillSet = "event:/UI/UI_Runes_Set_Normal";
    static constexpr const char* kWeaponRemove = "event:/UI/UI_Weapon_Remove";
    static constexpr const char* kSkillRemove = "event:/UI/UI_Runes_Remove";

    static eDragType _DragState() { return mDragState; }
    static void interruptDrag();

    // A card's drag: true when it became a card drag / is one.
    static bool OnBeginDrag(engine::PointerEventData* eventData);
    static bool OnDrag(engine::PointerEventData* eventData);
    static void OnEndDrag(engine::PointerEventData* eventData);
    static void OnDrop(engine::PointerEventData*) {}

    // An occupied cell's drag: true when it became a cell drag / is one.
    static bool OnBeginDragChaGridBase(engine::PointerEventData* eventData, ChaGridEditorOp* cell);
    static bool OnDragChaGridBase(engine::PointerEventData* eventData, ChaGridEditorOp* cell);
    static void OnEndDragChaGridBase(engine::PointerEventData* eventData,
                                     ChaGridEditorOp* fromCell);

    // The formation edits, on the current working layout.
    static void EquipWeaponItemToModelHandlre(const std::string& weaponGuid,
                                              ChaWeaponGridEditor& cell);
    static void EquipWeaponItemToModelHandlre(const uiBagPack_weaponProto& card,
                                              ChaWeaponGridEditor& cell);
    static void EquipSkillItemToModelHandlre(const std::string& guid, ChaSkillGridEditor& cell);
    static void EquipSkillItemToModelHandlre(const uiBagPack_SkillProto& card,
                                             ChaSkillGridEditor& cell);

    // The first behaviour of type T on an object under the event's pointer, front-most first,
    // through the skill page's raycaster; null when none.
    template <typename T>
    static T* GetComFromRay(const engine::PointerEventData& eventData);

private:
    static void EndDrag();
    static void MoveImage(const engine::PointerEventData& eventData);
    static void ShowImage(engine::Sprite* sprite);
    static void HideImage();
    static engine::GameObject* FirstHit(const engine::PointerEventData& eventData,
                                        bool (*matches)(engine::GameObject&));
    static void AfterEquip();

    static inline eDragType mDragState = eDragType::None;
    static inline engine::Ref<uiBagPack_weaponProto> mDragWeapon;
    static inline engine::Ref<uiBagPack_SkillProto> mDragSkillWeapon;
};

template <typename T>
T* uiDragHander::GetComFromRay(const engine::PointerEventData& eventData) {
    engine::GameObject* hit = FirstHit(
        eventData, [](engine::GameObject& object) { return object.GetComponent<T>() != nullptr; });
    return hit ? hit->GetComponent<T>() : nullptr;
}
