/*
 * Draws one bag skill from a definition and a private copy of its record. Init comes first and
 * clears the marks, Set stores the data, and Reset writes it into whichever widgets are set. A
 * click clears the new flag and then goes to the callback given to Init. Since the card holds a
 * copy, the flag is changed both there and in the bag's record, found by guid.
 */
#include "game/screens/charge/uiBagPack_SkillProto.h"

#include "engine/math/Mathf.h"
#include "engine/reflect/Reflect.h"
#include "framework/utils/tool/ToolCore.h"
#include "game/data/formula/GameTool_Vals.h"
#include "game/data/save/GameSaveMgr.h"
#include "game/data/save/GameSave_Bagpack.h"
#include "game/screens/charge/CardLook.h"
#include "game/screens/charge/GuideRecommend.h"

CF_REFLECT(uiBagPack_SkillProto);

// Must run before Set: it hides mUpRoot, which Reset shows again once there is data, so the other
// order would leave it hidden.
void uiBagPack_SkillProto::Init(Callback callback) {
    mbtncall = std::move(callback);
    _select = false;
    CardLook::Show(mSelectObj, false);
    SetEquip(false);
    CardLook::Show(mUpRoot, false);
}

void uiBagPack_SkillProto::Set(LR_SkillCell& definition, const BagSkillSaveStruct& record) {
    mlrData = &definition;
    msaveData = record;
    Reset();
}

void uiBagPack_SkillProto::Reset() {
    const LR_SkillCell* definition = mlrData.get();
    if (!definition) return;
    if (engine::Text* name = mNameTex.get()) {
        name->SetText(definition->_name);
        name->SetColor(GameTool_Vals::GetColorFQuality_Skill(msaveData._quality));
    }
    if (engine::Text* level = mLvTex.get()) level->SetText("lv" + std::to_string(msaveData._level));
    if (engine::Text* energy = mEnergyTex.get()) {
        energy->SetText(std::to_string(definition->_Energy + msaveData._exEnergy));
    }
    if (engine::Image* icon = mIcons.get()) icon->SetSprite(definition->_icon.get());
    UpdateNewMark();
    CardLook::Show(mUpRoot, true);
    if (engine::Text* dps = mDpsText.get()) {
        // The fraction is dropped before shortening, giving the same whole number that
        // uiBagSkillMgr compares for the up mark.
        dps->SetText(ToolCore::ValueShortUnit(engine::Mathf::TruncToInt(msaveData._exAtk), 1));
    }
    SetElementShow(static_cast<int>(definition->_harmType));
    const LRA_AtkerRoot* ability = definition->_AbilityObj.get();
    CardLook::PutLegend(mScopeLegend, ability ? ability->_ScopeLegend.get() : nullptr);
}

void uiBagPack_SkillProto::UpdateNewMark() {
    if (!mlrData) return;
    CardLook::NewMark(mNewMark, mNewAnimationRoot, mNewTextRoot,
                      GuideRecommend::isRecommendSkill(*mlrData, msaveData), msaveData._isNew);
}

void uiBagPack_SkillProto::ShowUpMark(bool shown) {
    CardLook::Show(mUpMark, shown);
}

void uiBagPack_SkillProto::SetElementShow(int state) {
    CardLook::Show(mElementIcon_fire, state == 1);
    CardLook::Show(mElementIcon_ice, state == 2);
    CardLook::Show(mElementIcon_elect, state == 3);
}

void uiBagPack_SkillProto::Selected(bool isSelect) {
    _select = isSelect;
    CardLook::Show(mSelectObj, isSelect);
}

void uiBagPack_SkillProto::Draged(bool isDrag) {
    // Both the start and the end of a drag are ignored while the card is selected.
    if (!_select) SetAlphaState(!isDrag);
}

void uiBagPack_SkillProto::SetAlphaState(bool opaque) {
    if (engine::Image* icon = mIcons.get()) {
        // Works on a copy of the current colour and replaces only alpha, so the icon's tint
        // survives.
        engine::Color color = icon->color();
        color.a = opaque ? 1.0f : kHalfAlpha;
        icon->SetColor(color);
    }
}

void uiBagPack_SkillProto::SetEquip(bool equip) {
    mIsEquip = equip;
    CardLook::Show(mEquipObj, equip);
}

void uiBagPack_SkillProto::SetShowScopeLegend(bool show) {
    CardLook::Show(mScopeLegend, show);
}

void uiBagPack_SkillProto::BtnClickHandler() {
    HideNewMark();
    if (mbtncall) mbtncall(*this);
}

void uiBagPack_SkillProto::HideNewMark() {
    BagSkillSaveStruct* record =
        GameSave_Bagpack::instance()->GetBagSkillSaveFormRes(msaveData._Guid);
    // Leaves when the record is gone or no longer new, which keeps repeated clicks from saving
    // everything each time.
    if (!record || !record->_isNew) return;
    record->_isNew = false;
    msaveData._isNew = false;
    // Redraws instead of simply hiding, since a recommended card can still carry its mark after
    // the flag is cleared.
    UpdateNewMark();
    GameSaveMgr::Instance().SaveAll();
    GameTool_Vals::UpdateAllNewMark();
}
