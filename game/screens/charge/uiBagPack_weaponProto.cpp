/*
 * Draws one bag weapon from its definition and a copy of its record. Init prepares a fresh card,
 * Set stores the data, and Reset redraws the widgets that are set. Enhancement and the new flag
 * belong to the bag's record: the first is read back from it by guid, the second is written to it
 * and saved. Selection and dragging share one alpha, with selection taking precedence.
 */
#include "game/screens/charge/uiBagPack_weaponProto.h"

#include <algorithm>

#include "engine/reflect/Reflect.h"
#include "engine/text/TextFormat.h"
#include "framework/utils/tool/ToolCore.h"
#include "game/data/defs/LR_SearchSys.h"
#include "game/data/formula/GameTool_Vals.h"
#include "game/data/save/GameSaveMgr.h"
#include "game/data/save/GameSave_Bagpack.h"
#include "game/screens/charge/CardLook.h"
#include "game/screens/charge/GuideRecommend.h"

CF_REFLECT(uiBagPack_weaponProto);

void uiBagPack_weaponProto::Init(Callback callback) {
    mbtncall = std::move(callback);
    CardLook::Show(mUpmark, false);
    SetEquip(false);
    _select = false;
    CardLook::Show(mSelectObj, false);
    SetAlphaState(true);
}

void uiBagPack_weaponProto::Set(LR_WeaponCell& definition, const BagWeaponSaveStruct& record) {
    mlrData = &definition;
    msaveData = record;
    Reset();
}

// Zero without a definition, so such a card gets the up mark only against a negative value.
int uiBagPack_weaponProto::CompareAtk() const {
    return mlrData ? GameTool_Vals::GetWeaponCompareAtk(*mlrData, msaveData) : 0;
}

void uiBagPack_weaponProto::Reset() {
    const LR_WeaponCell* definition = mlrData.get();
    if (!definition) return;
    if (engine::Text* energy = mEnergyTxt.get()) {
        // Three parts add up: a base of 10, 2 more from the record and 1 from affixes draw "13".
        energy->SetText(std::to_string(definition->_Energy + msaveData._moreEnergy +
                                       GameTool_Vals::GetWeaponAffixEnergy(msaveData)));
    }
    if (engine::Image* icon = mIcons.get()) {
        icon->SetSprite(definition->_icon.get());
        icon->SetNativeSize();
    }
    UpdateNewMark();
    if (engine::Text* dps = mDpsTxt.get()) dps->SetText(ToolCore::ValueShortUnit(CompareAtk(), 2));
    if (engine::Text* name = mNameTxt.get()) {
        // Only the colour is set here; the text follows in UpdateWeaponIntensify, which first
        // fetches the current enhancement level.
        name->SetColor(GameTool_Vals::GetColorFormQuality(msaveData._quality));
    }
    UpdateWeaponIntensify();
    // An empty mode list has no legend to show.
    const engine::GameObject* legend = nullptr;
    if (!definition->_SearchSys.empty()) {
        const int last = static_cast<int>(definition->_SearchSys.size()) - 1;
        // The saved index is clamped to the list: with three modes, an index of 5 uses the last
        // one, 2.
        const LR_SearchSys* mode =
            definition->_SearchSys[std::clamp(msaveData._searchIndex, 0, last)].get();
        legend = mode ? mode->gameObject() : nullptr;
    }
    CardLook::PutLegend(mScopeLegend, legend);
}

void uiBagPack_weaponProto::UpdateWeaponIntensify() {
    // The card shows a copy: an enhancement made in the weapon popup is the bag's record's.
    if (const BagWeaponSaveStruct* record =
            GameSave_Bagpack::instance()->GetBagWeaponSaveFormGuid(msaveData._Guid)) {
        // Only the level is copied; when the bag has no such record, the last known level stays on
        // the card.
        msaveData._intensifylevel = record->_intensifylevel;
    }
    if (engine::Text* name = mNameTxt.get(); name && mlrData) {
        name->SetText(
            engine::TextFormat::Format(kNameFormat, mlrData->_name, msaveData._intensifylevel));
    }
}

void uiBagPack_weaponProto::UpdateNewMark() {
    if (!mlrData) return;
    CardLook::NewMark(mNewMark, mNewAnimationRoot, mNewTextRoot,
                      GuideRecommend::isRecommendWeapon(*mlrData, msaveData), msaveData._isNew);
}

void uiBagPack_weaponProto::UpdateCompareInfo(int value, bool force) {
    // With a value of 100, a card of 120 is marked and one of 100 is not.
    CardLook::Show(mUpmark, !force && value < CompareAtk());
}

void uiBagPack_weaponProto::Selected(bool isSelect) {
    _select = isSelect;
    CardLook::Show(mSelectObj, isSelect);
    SetAlphaState(!isSelect);
}

void uiBagPack_weaponProto::Draged(bool isDrag) {
    // A selected card stays at half alpha; without this check the end of a drag would make it
    // opaque again.
    if (!_select) SetAlphaState(!isDrag);
}

void uiBagPack_weaponProto::SetAlphaState(bool opaque) {
    if (engine::CanvasGroup* group = mAlphaGroup.get()) group->SetAlpha(opaque ? 1.0f : kHalfAlpha);
}

void uiBagPack_weaponProto::SetEquip(bool equip) {
    mIsEquip = equip;
    CardLook::Show(mEquipObj, equip);
}

void uiBagPack_weaponProto::SetShowScopeLegend(bool show) {
    CardLook::Show(mScopeLegend, show);
}

void uiBagPack_weaponProto::BtnClickHandler() {
    // Comes before the callback, so that whatever it opens finds the record's new flag already
    // cleared.
    HideNewMark();
    if (mbtncall) mbtncall(*this);
}

void uiBagPack_weaponProto::HideNewMark() {
    BagWeaponSaveStruct* record =
        GameSave_Bagpack::instance()->GetBagWeaponSaveFormGuid(msaveData._Guid);
    if (!record || !record->_isNew) return;
    record->_isNew = false;
    msaveData._isNew = false;
    // Hidden directly, without asking for a recommendation; the next UpdateNewMark decides again
    // from both.
    CardLook::Show(mNewMark, false);
    GameSaveMgr::Instance().SaveAll();
    GameTool_Vals::UpdateAllNewMark();
}
