/*
 * Runs the fast-decompose panels: saved toggles, a pre-selection in the bag list, a preview of the
 * gain, and the decompose itself. The base class holds the shared flow, and the two derived
 * classes supply the toggle list, the selection and the payout for weapons or skills. The
 * selection lives in the page's bag list and is read again when needed, so a pre-selection must
 * come before the value is updated. Closing and paying go back through the page, which owns the
 * mode flag and the notice.
 */
#include "game/screens/charge/uiSubFastSold.h"

#include "engine/reflect/Reflect.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/controls/ButtonMethods.h"
#include "framework/utils/tool/ToolCore.h"
#include "game/data/formula/GameTool_Vals.h"
#include "game/data/save/GameSaveMgr.h"
#include "game/data/save/GameSave_Bagpack.h"
#include "game/data/save/GameSave_Common.h"
#include "game/screens/charge/CardLook.h"
#include "game/screens/charge/uiPageCharge.h"

CF_REFLECT(uiSubFastSold);
CF_REFLECT(uiSubFastSkillSold);

namespace {

// Registered once for the base class; the handlers reach the weapon or skill behaviour through the
// virtual methods.
[[maybe_unused]] const bool kFastSoldMethods =
    (engine::ButtonMethods::Register<uiSubFastSoldBase>("SelectClicks",
                                                        &uiSubFastSoldBase::SelectClicks),
     engine::ButtonMethods::Register<uiSubFastSoldBase>("ResolveBtn",
                                                        &uiSubFastSoldBase::ResolveBtn),
     engine::ButtonMethods::Register<uiSubFastSoldBase>("CancelBtn", &uiSubFastSoldBase::CancelBtn),
     true);

// A reference into the live save, so a toggle changed through it is already in the data that
// SaveAll is called for.
PlayerSaveStruct& Player() {
    return GameSave_Common::instance()->mPlayerSave;
}

}  // namespace

void uiSubFastSoldBase::Show() {
    gameObject()->SetActive(true);
    SetSelectBtns();
    UpdateChipValue();
}

// A list of the wrong length is replaced whole: three entries where four are expected become four
// false ones, and none of the old values survive. The returned reference is the save's own list.
std::vector<bool>& uiSubFastSoldBase::CheckAndGetSelects() {
    std::vector<bool>& toggles = Toggles();
    if (toggles.size() != ToggleCount()) toggles.assign(ToggleCount(), false);
    return toggles;
}

void uiSubFastSoldBase::SetSelectBtns() {
    const std::vector<bool>& toggles = CheckAndGetSelects();
    // Bounded by both lists, so with four toggles and three buttons assigned the fourth toggle is
    // kept but has no mark to show.
    for (std::size_t index = 0; index < toggles.size() && index < mSelects.size(); ++index) {
        SetBtnSelect(mSelects[index].get(), toggles[index]);
    }
    // The pre-selection changes what the bag list reports, so the value line has to be computed
    // after it.
    PreSelect();
    UpdateChipValue();
}

// With 1200 money and a selection worth 350, the weapon panel shows 1200 followed by a coloured
// +350. For an empty selection the count text is left as it was, since its object is hidden.
void uiSubFastSoldBase::UpdateChipValue() {
    std::string value;
    std::string gain;
    const std::size_t count = SelectionValue(value, gain);
    if (engine::Text* chips = mChips.get()) {
        chips->SetText(engine::TextFormat::Format(kValueFormat, value, gain));
    }
    CardLook::Show(mShowNumber, count > 0);
    if (engine::Text* shown = mShowText.get(); shown && count > 0) {
        shown->SetText(engine::TextFormat::Format(kCountFormat, static_cast<int>(count)));
    }
}

void uiSubFastSoldBase::SetBtnSelect(engine::GameObject* button, bool selected) {
    if (engine::GameObject* mark = button ? ToolCore::FindGameObject(button, "gou") : nullptr) {
        mark->SetActive(selected);
    }
}

// The index comes from the button and is checked before use: of four toggles, 2 flips the third,
// while -1 and 4 do nothing. The pre-selection is applied again after the flip.
void uiSubFastSoldBase::SelectClicks(int index) {
    std::vector<bool>& toggles = CheckAndGetSelects();
    if (index < 0 || static_cast<std::size_t>(index) >= toggles.size()) return;
    toggles[static_cast<std::size_t>(index)] = !toggles[static_cast<std::size_t>(index)];
    SetSelectBtns();
    GameSaveMgr::Instance().SaveAll();
}

// Items are removed and paid for before the single save, so both changes are written together. The
// page is redrawn next, and the value line comes last to read the new money and the list's new
// selection.
void uiSubFastSoldBase::ResolveBtn() {
    Resolve();
    GameSaveMgr::Instance().SaveAll();
    if (uiPageCharge* page = muiPageCharge.get()) page->AllReset();
    UpdateChipValue();
}

void uiSubFastSoldBase::CancelBtn() {
    Close();
}

std::vector<bool>& uiSubFastSold::Toggles() {
    return Player().fastSoldBtns;
}

// SetSelectBtns has already brought the toggle list to its proper length when this runs.
void uiSubFastSold::PreSelect() {
    if (uiPageCharge* page = muiPageCharge.get(); page && page->mBagPackWeaponRoot) {
        page->mBagPackWeaponRoot->Selection_force(Toggles());
    }
}

// Prices each record with the same formula as uiPageCharge::ResolveWeapons, so the preview matches
// the payout. Without a page or list the count is 0 and the gain "0", but the player's money is
// still shown.
std::size_t uiSubFastSold::SelectionValue(std::string& value, std::string& gain) const {
    const uiPageCharge* page = muiPageCharge.get();
    const std::vector<BagWeaponSaveStruct> selection =
        page && page->mBagPackWeaponRoot ? page->mBagPackWeaponRoot->GetWeaponBySelects()
                                         : std::vector<BagWeaponSaveStruct>{};
    std::int64_t money = 0;
    for (const BagWeaponSaveStruct& record : selection)
        money += GameTool_Vals::ResolveWeapon(record);
    value = std::to_string(Player().mMoney);
    gain = std::to_string(money);
    return selection.size();
}

void uiSubFastSold::Resolve() {
    uiPageCharge* page = muiPageCharge.get();
    if (!page || !page->mBagPackWeaponRoot) return;
    // Held in a local vector because the removal changes the bag, and the payment afterwards still
    // needs the removed records.
    const std::vector<BagWeaponSaveStruct> selection =
        page->mBagPackWeaponRoot->GetWeaponBySelects();
    GameSave_Bagpack::instance()->ReMoveWeapon(selection);
    page->ResolveWeapons(selection);
}

// Goes through the page instead of hiding the panel here, so the list's selection and the mode are
// reset too.
void uiSubFastSold::Close() {
    if (uiPageCharge* page = muiPageCharge.get()) page->FastSold_Close();
}

std::vector<bool>& uiSubFastSkillSold::Toggles() {
    return Player().fastSkillSoldBtns;
}

// The toggles play no part here, so flipping one just repeats the same pre-selection.
void uiSubFastSkillSold::PreSelect() {
    if (uiPageCharge* page = muiPageCharge.get(); page && page->mBagPackSkillRoot) {
        page->mBagPackSkillRoot->Selection_Unnecessary();
    }
}

std::size_t uiSubFastSkillSold::SelectionValue(std::string& value, std::string& gain) const {
    const uiPageCharge* page = muiPageCharge.get();
    const std::vector<BagSkillSaveStruct> selection =
        page && page->mBagPackSkillRoot ? page->mBagPackSkillRoot->GetSkillBySelects()
                                        : std::vector<BagSkillSaveStruct>{};
    std::int64_t money = 0;
    for (const BagSkillSaveStruct& record : selection) money += GameTool_Vals::ResolveSkill(record);
    value = ToolCore::ValueShortUnit(Player().mMoney, 1);
    gain = ToolCore::ValueShortUnit(money, 1);
    return selection.size();
}

// Follows the weapon order: take the selection, remove it from the bag, then let the page pay for
// the records held here.
void uiSubFastSkillSold::Resolve() {
    uiPageCharge* page = muiPageCharge.get();
    if (!page || !page->mBagPackSkillRoot) return;
    const std::vector<BagSkillSaveStruct> selection = page->mBagPackSkillRoot->GetSkillBySelects();
    GameSave_Bagpack::instance()->ReMoveSkill(selection);
    page->ResolveSkills(selection);
}

void uiSubFastSkillSold::Close() {
    if (uiPageCharge* page = muiPageCharge.get()) page->FastSoldSkill_Close();
}
