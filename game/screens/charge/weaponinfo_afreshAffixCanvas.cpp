/*
 * Lets the player reroll a weapon's affixes for chips and then keep or drop the result. Show fills
 * a working list, randomAffixBtn replaces it and charges for the roll, and UpdateAffix rebuilds
 * the rows from it. The bag record changes in SaveBtn alone, so leaving by the other buttons keeps
 * the old affixes, though chips already spent stay spent.
 */
#include "game/screens/charge/weaponinfo_afreshAffixCanvas.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/controls/ButtonMethods.h"
#include "game/data/affix/MHAffixUpgrade.h"
#include "game/data/formula/GameTool_Vals.h"
#include "game/data/save/GameSaveMgr.h"
#include "game/data/save/GameSave_Common.h"
#include "game/screens/charge/FCanvas_WeponInfo.h"
#include "game/screens/charge/ItemPopupLook.h"

CF_REFLECT(weaponinfo_afreshAffixCanvas);

namespace {

using Panel = weaponinfo_afreshAffixCanvas;

[[maybe_unused]] const bool kAfreshMethods =
    (engine::ButtonMethods::Register<Panel>("randomAffixBtn", &Panel::randomAffixBtn),
     engine::ButtonMethods::Register<Panel>("SaveBtn", &Panel::SaveBtn),
     engine::ButtonMethods::Register<Panel>("CancelBtn", &Panel::CancelBtn),
     engine::ButtonMethods::Register<Panel>("Close", &Panel::Close), true);

int Chips() {
    return GameSave_Common::instance()->GetWeaponchip();
}

}  // namespace

// The template row is hidden because it serves just as the source for the cloned rows. The affixes
// go into mAffixSave, which later rolls overwrite without touching the bag record.
void weaponinfo_afreshAffixCanvas::Show(LR_WeaponCell& _lrCell, const BagWeaponSaveStruct& _save,
                                        FCanvas_WeponInfo* _parent) {
    gameObject()->SetActive(true);
    if (mAffixProto) mAffixProto->gameObject()->SetActive(false);
    mWeapinCanvas = _parent;
    mlrData = &_lrCell;
    msaveData = _save;
    mAffixSave = _save._affixs;
    UpdateAffix();
}

// Depends on the level taken in Show, so the price stays the same from roll to roll while the
// panel is open.
int weaponinfo_afreshAffixCanvas::Cost() const {
    return GameTool_Vals::GetRandomAffixCount(msaveData._level);
}

void weaponinfo_afreshAffixCanvas::UpdateAffix() {
    const int chips = Chips();
    const int cost = Cost();
    ItemPopupLook::SetText(mMoney, std::to_string(chips));
    ItemPopupLook::SetText(mCostTxt, std::to_string(cost));
    ClearRows();
    if (const engine::Text* proto = mAffixProto.get()) {
        for (const AffixSaveStruct& affix : mAffixSave) {
            engine::Text* row = engine::Object::Instantiate(proto, proto->transform()->parent());
            row->SetText(ItemPopupLook::AffixDesc(affix));
            row->gameObject()->SetActive(true);
            mAffixList.push_back(row);
        }
    }
    // The same limit as in randomAffixBtn: with a cost of 30, 30 chips show black and can roll, 29
    // show red and cannot.
    ItemPopupLook::SetColor(mCostTxt, chips >= cost ? engine::Color::black : engine::Color::red);
    // An earlier fit may still be running from the last roll; it is stopped so that two do not set
    // the height at once.
    if (mAffixHandler) StopCoroutine(mAffixHandler);
    mAffixHandler = StartCoroutine(FitHeight());
}

void weaponinfo_afreshAffixCanvas::ClearRows() {
    for (const engine::Ref<engine::Text>& row : mAffixList) {
        if (!row) continue;
        row->gameObject()->SetActive(false);  // out of the list's layout at once
        Destroy(row->gameObject());
    }
    mAffixList.clear();
}

// Measures again over several frames, since the height of a new text row can settle after its
// layout has run. Rows of 20, 20 and 30 give a height of 70; the width is kept. There is no wait
// after the last pass.
engine::Routine weaponinfo_afreshAffixCanvas::FitHeight() {
    for (int run = 0; run < kHeightFrames; ++run) {
        if (engine::RectTransform* root = mContextRoot.get()) {
            float height = 0.0f;
            for (const engine::Ref<engine::Text>& row : mAffixList) {
                if (row) height += row->rectTransform()->rect().height;
            }
            root->SetSizeDelta({root->sizeDelta().x, height});
        }
        if (run + 1 < kHeightFrames) co_await engine::NextFrame{};
    }
}

// Both checks come before the roll, so a refused click costs nothing. The charge is saved at once,
// while the new affixes stay in the working list until SaveBtn.
void weaponinfo_afreshAffixCanvas::randomAffixBtn() {
    const int cost = Cost();
    if (Chips() < cost) return;
    MHAffixUpgrade* affixes = MHAffixUpgrade::instance();
    if (!affixes) return;
    mAffixSave = affixes->RandomAffix(mAffixSave);
    GameSave_Common::instance()->AddWeaponchip(-cost);
    GameSaveMgr::Instance().SaveAll();
    UpdateAffix();
}

// The record is asked from the popup at the moment of saving. If there is none, nothing is written
// and the panel stays open. The popup is reset last, after the record holds the new affixes.
void weaponinfo_afreshAffixCanvas::SaveBtn() {
    FCanvas_WeponInfo* popup = mWeapinCanvas.get();
    BagWeaponSaveStruct* record = popup ? popup->BagRecord() : nullptr;
    if (!record) return;
    record->_affixs = mAffixSave;
    GameSaveMgr::Instance().SaveAll();
    gameObject()->SetActive(false);
    popup->Reset();
}

// The working list needs no clearing, as the next Show overwrites it.
void weaponinfo_afreshAffixCanvas::CancelBtn() {
    gameObject()->SetActive(false);
}

void weaponinfo_afreshAffixCanvas::Close() {
    gameObject()->SetActive(false);
}
