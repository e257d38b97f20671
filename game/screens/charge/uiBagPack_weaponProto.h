#pragma once
// A weapon card of the bag list: icon, energy, name with enhancement in the quality colour,
// compare attack, the marks (on the machine, new or recommended, better than the weakest
// equipped, selected for fast decompose) and the weapon's range legend. It shows a copy of its
// bag record; the card is found again by the record's guid on every redraw, and what changes the
// record (the new flag) changes the bag's own record.

#include <boost/describe/class.hpp>
#include <functional>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/defs/LR_WeaponCell.h"
#include "game/data/save/BagSaveStructs.h"
#include "game/screens/charge/DragDropBase.h"

class uiBagPack_weaponProto : public DragDropBase {
public:
    using Callback = std::function<void(uiBagPack_weaponProto&)>;
    static constexpr const char* kNameFormat = "{0}<color=#E1D442><size=35>+{1}</size></color>";
    static constexpr float kHalfAlpha = 0.5f;

    engine::Ref<engine::Image> mBack;
    engine::Ref<engine::Image> mIcons;
    engine::Ref<engine::Text> mEnergyTxt;
    engine::Ref<engine::Text> mLvTxt;
    engine::Ref<engine::Text> mNameTxt;
    engine::Ref<engine::Text> mDpsTxt;
    engine::Ref<engine::GameObject> mEquipObj;
    engine::Ref<engine::GameObject> mNewMark;
    engine::Ref<engine::GameObject> mNewAnimationRoot;
    engine::Ref<engine::GameObject> mNewTextRoot;
    engine::Ref<engine::GameObject> mScopeLegend;
    engine::Ref<engine::GameObject> mSelectObj;
    engine::Ref<engine::GameObject> mUpmark;
    engine::Ref<engine::CanvasGroup> mAlphaGroup;

    void Init(Callback callback);
    // Stores the definition and a copy of the record, then Reset.
    void Set(LR_WeaponCell& definition, const BagWeaponSaveStruct& record);
    void Reset();
    void UpdateNewMark();
    // The name with the enhancement level of the bag's record (the popup may have raised it).
    void UpdateWeaponIntensify();
    // Up mark shown exactly when not forced and `value` is below the card's compare attack.
    void UpdateCompareInfo(int value, bool force);
    void Selected(bool isSelect);
    void Draged(bool isDrag);
    void SetAlphaState(bool opaque);
    void SetEquip(bool equip);
    void SetShowScopeLegend(bool show);

    void BtnClickHandler() override;
    void HideNewMark() override;

    const LR_WeaponCell* lrData() const { return mlrData.get(); }
    const BagWeaponSaveStruct& saveData() const { return msaveData; }
    bool isEquip() const { return mIsEquip; }
    bool Select() const { return _select; }
    int CompareAtk() const;

    BOOST_DESCRIBE_CLASS(uiBagPack_weaponProto, (DragDropBase),
                         (mBack, mIcons, mEnergyTxt, mLvTxt, mNameTxt, mDpsTxt, mEquipObj, mNewMark,
                          mNewAnimationRoot, mNewTextRoot, mScopeLegend, mSelectObj, mUpmark,
                          mAlphaGroup),
                         (), ())

private:
    engine::Ref<LR_WeaponCell> mlrData;
    BagWeaponSaveStruct msaveData;
    Callback mbtncall;
    bool mIsEquip = false;
    bool _select = false;
};
