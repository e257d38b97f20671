/*
 * Drives the skill page by passing button clicks, bus events and calls from other screens on to
 * the bag lists, the machine view and the fast-decompose panels. Redraws meet in Redraw, tab
 * changes go through SelectTab into SwitchTabMode, and payouts arrive from the panels through
 * ResolveWeapons and ResolveSkills. The shared state is mSelectTab, misShowFastMode and the legend
 * flag; code that changes a flag must also change the matching button look. Scene references are
 * checked before use, so a page with unassigned parts skips them.
 */
#include "game/screens/charge/uiPageCharge.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/controls/ButtonMethods.h"
#include "framework/core/event/EventInterface.h"
#include "game/data/adapters/sound/GameTool_Sound.h"
#include "game/data/formula/GameTool_Vals.h"
#include "game/data/save/GameSave_Common.h"
#include "game/fight/loop/MHHookFightSystem.h"
#include "game/fight/loop/hookFightSysProcess.h"
#include "game/fight/machine/layout/MHChargeSystem.h"
#include "game/screens/charge/CardLook.h"
#include "game/screens/charge/uiDragHander.h"
#include "game/screens/popups/FCanvas_TipsShow.h"
#include "game/screens/popups/GuideHooks.h"
#include "game/screens/tabs/uiMainScreen.h"

CF_REFLECT(uiPageCharge);

namespace {

// The comma expression runs the registrations during static initialization and yields the final
// true. The strings are the keys the handlers are registered under, so renaming a method here does
// not change its key, but changing a string does.
[[maybe_unused]] const bool kPageMethods =
    (engine::ButtonMethods::Register<uiPageCharge>("TabClickEvent", &uiPageCharge::TabClickEvent),
     engine::ButtonMethods::Register<uiPageCharge>("SaveDeployClickEvent",
                                                   &uiPageCharge::SaveDeployClickEvent),
     engine::ButtonMethods::Register<uiPageCharge>("FastSoldCanvas_Open",
                                                   &uiPageCharge::FastSoldCanvas_Open),
     engine::ButtonMethods::Register<uiPageCharge>("ShowScopeLegend",
                                                   &uiPageCharge::ShowScopeLegend),
     engine::ButtonMethods::Register<uiPageCharge>("GuideClickBtn", &uiPageCharge::GuideClickBtn),
     engine::ButtonMethods::Register<uiPageCharge>("Guidehide", &uiPageCharge::Guidehide), true);

// Null both without a charge system and with one that holds no editor yet, so callers check a
// single pointer.
ChargeSystem_EditorHandler* Editor() {
    MHChargeSystem* charge = MHChargeSystem::instance();
    return charge ? charge->mEidtor.get() : nullptr;
}

// The callers in this file use look 0 for off and look 1 for on.
void Select(const engine::Ref<UISpriteSwaps>& swaps, int look) {
    if (UISpriteSwaps* target = swaps.get()) target->SelectObj(look);
}

void ShowPanel(const engine::Ref<uiSubFastSold>& weapon,
               const engine::Ref<uiSubFastSkillSold>& skill, bool weaponShown, bool skillShown) {
    if (weapon) weapon->gameObject()->SetActive(weaponShown);
    if (skill) skill->gameObject()->SetActive(skillShown);
}

}  // namespace

uiPageCharge* uiPageCharge::Current() {
    uiMainScreen* main = uiMainScreen::Current();
    return main ? main->PageOf<uiPageCharge>(eGameTopTable::Skill) : nullptr;
}

void uiPageCharge::Awake() {
    ShowPanel(mFastWeaponSold, mFastSkillSold, false, false);
    isShowScopeLegend = false;
    Select(mScopeLegend, 0);
    misShowFastMode = false;
    CardLook::Show(mGuideRoot, false);
}

// mSelectTab is still empty on a fresh page, so this first SelectTab really switches: it shows the
// weapon list and hides the skill list. Passing false keeps the opening silent and skips the guide
// checks of a click.
void uiPageCharge::Start() {
    SelectTab(mBpTab_Weapon.get(), false);
    ForceFaseSoldToUnActive();
}

// The flag mirrors the registration, so a page that was never bound does not try to leave the bus.
void uiPageCharge::OnDestroy() {
    if (mListening) EventInterface::UnRegistEventListener(this);
    mListening = false;
}

// The guard makes repeated calls harmless: a second registration would put the same listener on
// the bus twice.
void uiPageCharge::Bind() {
    if (mListening) return;
    EventInterface::RegistEventListener(this);
    mListening = true;
}

// UpdateWeaponsEvent ignores the contents of its event and just redraws, while NewMarkEvent passes
// on the two flags it carries.
void uiPageCharge::ListEventMethods(EventMethodList& methods) {
    methods.Add<&uiPageCharge::UpdateWeaponsEvent>();
    methods.Add<&uiPageCharge::NewMarkEvent>();
}

void uiPageCharge::NewMarkEvent(Event_UI_NewMarkEvent& event) {
    UpdateWeaponNewMark(event.mWeaponNew);
    UpdateSkillNewMark(event.mSkillNew);
}

// Any fast mode left from an earlier visit is ended before the guide looks at the page.
void uiPageCharge::Show() {
    ForceFaseSoldToUnActive();
    GuideHooks::CheckGuideFromSkill();
}

void uiPageCharge::AllReset() {
    Redraw();
    uiDragHander::interruptDrag();
}

void uiPageCharge::AllUpdate() {
    Redraw();
}

void uiPageCharge::Redraw() {
    if (mBagPackWeaponRoot) mBagPackWeaponRoot->Reset();
    if (mBagPackSkillRoot) mBagPackSkillRoot->Reset();
    if (mChargeModelEditor) mChargeModelEditor->Reset();
    LightSaveButton();
}

// Without an editor there is nothing to compare, so the button gets its unlit look.
void uiPageCharge::LightSaveButton() {
    ChargeSystem_EditorHandler* editor = Editor();
    Select(mBtnSaveDeploy, editor && editor->CheckEquipIsDif() ? 1 : 0);
}

void uiPageCharge::UpdateWeaponNewMark(bool show) {
    CardLook::Show(mWeaponNewMark, show);
}

void uiPageCharge::UpdateSkillNewMark(bool show) {
    CardLook::Show(mSkillNewMark, show);
}

void uiPageCharge::UpdateWeaponIntensify() {
    if (mBagPackWeaponRoot) mBagPackWeaponRoot->UpdateWeaponIntensify();
}

// Both loops run for any state, so lighting one kind also darkens the other. With state 2 the
// weapon cells get false and the skill cells true; with state 0 both get false.
void uiPageCharge::SetChargeModelReady(int state) {
    ChargeMachineResEditor* machine =
        mChargeModelEditor ? mChargeModelEditor->ChargeMachineRes() : nullptr;
    if (!machine) return;
    for (const engine::Ref<ChaWeaponGridEditor>& cell : machine->mAllWeapons) {
        if (cell) cell->SetReadyLight(state == 1);
    }
    for (const engine::Ref<ChaSkillGridEditor>& cell : machine->mAllSkill) {
        if (cell) cell->SetReadyLight(state == 2);
    }
}

// Hides the panels and ends the mode but leaves the lists' selections alone, unlike
// ForceFaseSoldToUnActive.
void uiPageCharge::ForceUnActiveToGuide() {
    ShowPanel(mFastWeaponSold, mFastSkillSold, false, false);
    CardLook::Show(mGuideRoot, false);
    LeaveFastMode();
}

// Only pays: the caller has already taken the records out of the bag and saves afterwards. The sum
// is built in 64 bits and added in one call; an empty list returns before the sound, so nothing is
// heard or shown.
void uiPageCharge::ResolveWeapons(const std::vector<BagWeaponSaveStruct>& records) {
    if (records.empty()) return;
    std::int64_t money = 0;
    for (const BagWeaponSaveStruct& record : records) money += GameTool_Vals::ResolveWeapon(record);
    GameTool_Sound::PlaySound(kDecomposeSound);
    GameSave_Common::instance()->AddMoney(money);
    ShowResolved(money);
}

void uiPageCharge::ResolveSkills(const std::vector<BagSkillSaveStruct>& records) {
    if (records.empty()) return;
    std::int64_t money = 0;
    for (const BagSkillSaveStruct& record : records) money += GameTool_Vals::ResolveSkill(record);
    GameTool_Sound::PlaySound(kDecomposeSound);
    GameSave_Common::instance()->AddMoney(money);
    // Skills that add up to 0 still play the sound but bring no notice.
    if (money > 0) ShowResolved(money);
}

// The money is already added when this runs, so a missing tips canvas costs just the notice. A
// payout of 350 gives the line "获得金钱:350".
void uiPageCharge::ShowResolved(std::int64_t money) {
    FCanvas_TipsShow* tips = FCanvas_TipsShow::Instance();
    if (!tips) return;
    tips->Show(nullptr);
    tips->Set(kResolveTitle, {kResolveLine + std::to_string(money)});
}

// Serves both the panel's cancel button and a switch to the skill tab. Hiding the panel is not
// enough: the list's selection and the mode have to go with it.
void uiPageCharge::FastSold_Close() {
    if (mFastWeaponSold) mFastWeaponSold->gameObject()->SetActive(false);
    if (mBagPackWeaponRoot) mBagPackWeaponRoot->Selection_Cancel();
    LeaveFastMode();
}

void uiPageCharge::FastSoldSkill_Close() {
    if (mFastSkillSold) mFastSkillSold->gameObject()->SetActive(false);
    if (mBagPackSkillRoot) mBagPackSkillRoot->Selection_Cancel();
    LeaveFastMode();
}

// The flag and the button look are changed together here because SetFastSoldBtnState alone does
// not touch the flag.
void uiPageCharge::LeaveFastMode() {
    misShowFastMode = false;
    SetFastSoldBtnState(false);
}

// The sound and the guide checks belong to the click itself, so they also run when the clicked tab
// is already selected. The switch is skipped then, which leaves an open panel and its selection as
// they are.
void uiPageCharge::SelectTab(uiBagPack_tab* tab, bool isPlaySound) {
    if (isPlaySound) {
        GameTool_Sound::PlaySound(kSwitchSound);
        GuideHooks::CheckAndDestory();
        GuideHooks::CheckGuideFromSkill();
    }
    if (tab && (!mSelectTab || mSelectTab.get() != tab)) SwitchTabMode(tab);
}

// The tab must not be null; SelectTab checks that. Both tabs are unselected first, so the old one
// needs no lookup and just the new one ends up marked.
void uiPageCharge::SwitchTabMode(uiBagPack_tab* tab) {
    if (mBpTab_Weapon) mBpTab_Weapon->Select(false);
    if (mBpTab_Skill) mBpTab_Skill->Select(false);
    mSelectTab = tab;
    tab->Select(true);
    LeaveFastMode();
    const bool skill = !tab->isWeaponTab();
    if (mBagPackWeaponRoot) mBagPackWeaponRoot->gameObject()->SetActive(!skill);
    if (mBagPackSkillRoot) mBagPackSkillRoot->gameObject()->SetActive(skill);
    // The panel to close is the one of the tab being left, hence the weapon panel when the skill
    // tab opens.
    if (skill) {
        FastSold_Close();
    } else {
        FastSoldSkill_Close();
    }
}

void uiPageCharge::SaveDeployClickEvent() {
    ChargeSystem_EditorHandler* editor = Editor();
    if (editor && editor->CheckEquipIsDif()) {
        // The layout is saved before the button is relit, since LightSaveButton compares again,
        // and before the fight is restarted on it.
        editor->SaveCurrentRoot();
        LightSaveButton();
        MHHookFightSystem* fight = MHHookFightSystem::instance();
        if (fight && fight->mProcessMgr) fight->mProcessMgr->BreakToReset();
    }
    GuideHooks::CheckAndDestory();
}

// Toggles the mode for the selected tab. misShowFastMode keeps its old value until the last line,
// so the button gets the negated flag and the branches read the state before the click: from false
// the button takes look 1, a panel opens and the flag ends true.
void uiPageCharge::FastSoldCanvas_Open() {
    SetFastSoldBtnState(!misShowFastMode);
    // With no tab selected yet, the weapon side is used.
    const bool weapon = !mSelectTab || mSelectTab->isWeaponTab();
    if (misShowFastMode) {
        // FastSold_Close and FastSoldSkill_Close must not be used in this branch: they clear the
        // flag, and the flip at the end would turn it on again.
        if (weapon) {
            if (mFastWeaponSold) mFastWeaponSold->gameObject()->SetActive(false);
            if (mBagPackWeaponRoot) mBagPackWeaponRoot->Selection_Cancel();
        } else {
            if (mFastSkillSold) mFastSkillSold->gameObject()->SetActive(false);
            if (mBagPackSkillRoot) mBagPackSkillRoot->Selection_Cancel();
        }
    } else if (weapon) {
        if (mFastWeaponSold) mFastWeaponSold->Show();
    } else if (mFastSkillSold) {
        mFastSkillSold->Show();
    }
    misShowFastMode = !misShowFastMode;
}

// Cleans both sides whatever tab is selected, so it can run when the previous state is unknown, as
// in Start and Show.
void uiPageCharge::ForceFaseSoldToUnActive() {
    LeaveFastMode();
    ShowPanel(mFastWeaponSold, mFastSkillSold, false, false);
    if (mBagPackWeaponRoot) mBagPackWeaponRoot->Selection_Cancel();
    if (mBagPackSkillRoot) mBagPackSkillRoot->Selection_Cancel();
    CardLook::Show(mGuideRoot, false);
}

void uiPageCharge::SetFastSoldBtnState(bool isShow) {
    Select(mBtnFastSold, isShow ? 1 : 0);
}

// The flag flips before the lists are told, because SetShowScopeLegend takes no argument and a
// list asking showScopeLegend() must get the new value.
void uiPageCharge::SwitchShowScopeLegend() {
    isShowScopeLegend = !isShowScopeLegend;
    Select(mScopeLegend, isShowScopeLegend ? 1 : 0);
    if (mBagPackWeaponRoot) mBagPackWeaponRoot->SetShowScopeLegend();
    if (mBagPackSkillRoot) mBagPackSkillRoot->SetShowScopeLegend();
    GuideHooks::CheckAndDestory();
}

void uiPageCharge::GuideClickBtn() {
    GuideHooks::CheckAndDestory();
    CardLook::Show(mGuideRoot, true);
}

void uiPageCharge::Guidehide() {
    CardLook::Show(mGuideRoot, false);
}
