#pragma once
// A skill card of the bag list: icon, level, energy, name in the quality colour, extra attack,
// element icon, the marks (on the machine, new or recommended, stronger than the equipped skill
// of its name, selected for fast decompose) and the ability's range legend. Like the weapon card
// it shows a copy of its bag record, found again by guid; its transparency is its icon's alpha.

#include <boost/describe/class.hpp>
#include <functional>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/defs/LR_SkillCell.h"
#include "game/data/save/BagSaveStructs.h"
#include "game/screens/charge/DragDropBase.h"

class uiBagPack_SkillProto : public DragDropBase {
public:
    using Callback = std::function<void(uiBagPack_SkillProto&)>;
    static constexpr float kHalfAlpha = 0.5f;

    engine::Ref<engine::Image> mBack;
    engine::Ref<engine::Image> mIcons;
    engine::Ref<engine::Text> mEnergyTex;
    engine::Ref<engine::Text> mLvTex;
    engine::Ref<engine::Text> mNameTex;
    engine::Ref<engine::GameObject> mEquipObj;
    engine::Ref<engine::GameObject> mNewMark;
    engine::Ref<engine::GameObject> mScopeLegend;
    engine::Ref<engine::GameObject> mSelectObj;
    engine::Ref<engine::GameObject> mUpRoot;
    engine::Ref<engine::GameObject> mUpMark;
    engine::Ref<engine::Text> mDpsText;
    engine::Ref<engine::GameObject> mElementIcon_fire;
    engine::Ref<engine::GameObject> mElementIcon_ice;
    engine::Ref<engine::GameObject> mElementIcon_elect;
    engine::Ref<engine::GameObject> mNewAnimationRoot;
    engine::Ref<engine::GameObject> mNewTextRoot;

    void Init(Callback callback);
    // Stores the definition and a copy of the record, then Reset.
    void Set(LR_SkillCell& definition, const BagSkillSaveStruct& record);
    void Reset();
    void UpdateNewMark();
    void ShowUpMark(bool shown);
    // All element icons hidden, then fire (1), ice (2) or the electric icon (3) shown.
    void SetElementShow(int state);
    void Selected(bool isSelect);
    void Draged(bool isDrag);
    void SetAlphaState(bool opaque);
    void SetEquip(bool equip);
    void SetShowScopeLegend(bool show);

    void BtnClickHandler() override;
    void HideNewMark() override;

    const LR_SkillCell* lrData() const { return mlrData.get(); }
    const BagSkillSaveStruct& saveData() const { return msaveData; }
    bool isEquip() const { return mIsEquip; }
    bool Select() const { return _select; }

    BOOST_DESCRIBE_CLASS(uiBagPack_SkillProto, (DragDropBase),
                         (mBack, mIcons, mEnergyTex, mLvTex, mNameTex, mEquipObj, mNewMark,
                          mScopeLegend, mSelectObj, mUpRoot, mUpMark, mDpsText, mElementIcon_fire,
                          mElementIcon_ice, mElementIcon_elect, mNewAnimationRoot, mNewTextRoot),
                         (), ())

private:
    engine::Ref<LR_SkillCell> mlrData;
    BagSkillSaveStruct msaveData;
    Callback mbtncall;
    bool mIsEquip = false;
    bool _select = false;
};
