#pragma once
// The weapon list of the skill page's bag: one card per bag weapon, redrawn from the bag on
// every page redraw (a card is found again by its record's guid; cards of records that left the
// bag are destroyed), marked when the working layout places it, sorted (the equipped first, the
// one of the last cell in front, then quality and compare attack descending), with up marks
// against the weakest equipped weapon, range legends and the fast-decompose selection.
//
// The content is laid out in two rows at a column pitch of 216 (reference units): its width is
// (n ÷ 2) × 216 + 216 for n cards. A record whose definition cannot be loaded gets no card and
// stays in the bag, with the line
//   "uiBagWeaponMgr: no weapon definition \"<_resName>\" for the bag weapon <_Guid>"

#include <boost/describe/class.hpp>
#include <vector>

#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "game/screens/charge/uiBagPack_weaponProto.h"

class uiPageCharge;

class uiBagWeaponMgr : public engine::MonoBehaviour {
public:
    static constexpr int kRows = 2;
    static constexpr float kColumnPitch = 216.0f;

    engine::Ref<uiPageCharge> mParentLogic;
    engine::Ref<uiBagPack_weaponProto> mweaponProto;  // the card template, copied per card
    engine::Ref<engine::ScrollRect> mScrollRect;
    engine::Ref<engine::RectTransform> mContentRoot;

    // LoadDataFromSave, SetShowScopeLegend, UpdateCompareInfo.
    void Reset();
    void LoadDataFromSave();
    void SetShowScopeLegend();
    void UpdateCompareInfo();
    void UpdateWeaponIntensify();

    const std::vector<engine::Ref<uiBagPack_weaponProto>>& weapons() const { return mWeapons; }
    const std::vector<engine::Ref<uiBagPack_weaponProto>>& equipsWeapon() const { return mEquips; }
    // The weapon fast-decompose panel is open.
    bool _selectMode() const;
    // A card of the equipped ones shows the record (by guid).
    bool isEquiped(const BagWeaponSaveStruct& record) const;
    // The last card, the one the guide drags; null when empty.
    uiBagPack_weaponProto* GetFirstWeapon() const;

    // In fast-decompose mode the selection rules; otherwise the weapon popup of the card's record.
    void WeaponProtoClickBtn(uiBagPack_weaponProto& card);
    void Selection_Cancel();
    // Unequipped cards of a quality with a toggle take the toggle; other qualities unselected.
    void Selection_force(const std::vector<bool>& toggles);
    // The records of the selected, unequipped cards, in card order.
    std::vector<BagWeaponSaveStruct> GetWeaponBySelects() const;

    BOOST_DESCRIBE_CLASS(uiBagWeaponMgr, (engine::MonoBehaviour),
                         (mParentLogic, mweaponProto, mScrollRect, mContentRoot), (), ())

private:
    uiBagPack_weaponProto* CreateProto(const BagWeaponSaveStruct& record,
                                       LR_WeaponCell& definition);
    void WeaponSort();

    std::vector<engine::Ref<uiBagPack_weaponProto>> mWeapons;
    std::vector<engine::Ref<uiBagPack_weaponProto>> mEquips;
};
