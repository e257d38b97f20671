#pragma once
// The skill page (the Skill tab): the bag with its two tabs and lists, the machine edit view
// onto which cards are dragged, the two fast-decompose panels, the save-formation button, the
// range-legend toggle, the help panel and the new marks of the bag tabs. It is the page of the
// main screen's Skill slot (Current()); the shell's main-screen adapter calls Show and AllReset,
// and the page follows two events of the stage's bus once bound: a won board that changed the
// bag (Event_Game_UpdateWeaponsEvent: AllUpdate) and the new marks (Event_UI_NewMarkEvent).
//
//   AllReset    the weapon list, the skill list and the machine view redrawn, the save button
//               lit when the working layout differs from the save, a drag in progress broken off
//   AllUpdate   the same without breaking off the drag (a won board)
//   save button when the layout differs: written and saved, the button relit, the fight
//               restarted on the new layout (BreakToReset); the guide's overlay closed always
//
// The fast-decompose mode (misShowFastMode) means the panel of the selected bag tab is open and
// no card can be dragged. Cancelling a panel (its cancel button, the guide) also leaves the mode
// and resets the fast-decompose button, so cards can be dragged again.
//
// Sounds: "event:/UI/UI_Switch_Normal" on a bag tab, "event:/UI/UI_Decompose" on a paid
// decompose, whose notice is titled "快速分解" with the line "获得金钱:<money>" (weapons always,
// skills only for money above 0).

#include <boost/describe/class.hpp>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "framework/core/event/EventMethods.h"
#include "game/data/formula/Event_UI_NewMarkEvent.h"
#include "game/data/save/BagSaveStructs.h"
#include "game/fight/loop/FightSettleEvents.h"
#include "game/screens/charge/uiBagPack_tab.h"
#include "game/screens/charge/uiBagSkillMgr.h"
#include "game/screens/charge/uiBagWeaponMgr.h"
#include "game/screens/charge/uiChargeModelEdi.h"
#include "game/screens/charge/uiSubFastSold.h"
#include "game/screens/views/UISpriteSwaps.h"

class uiPageCharge : public engine::MonoBehaviour, public IEventListener {
public:
    static constexpr const char* kSwitchSound = "event:/UI/UI_Switch_Normal";
    static constexpr const char* kDecomposeSound = "event:/UI/UI_Decompose";
    static constexpr const char* kResolveTitle = "快速分解";
    static constexpr const char* kResolveLine = "获得金钱:";

    engine::Ref<uiBagPack_tab> mBpTab_Weapon;
    engine::Ref<uiBagPack_tab> mBpTab_Skill;
    engine::Ref<uiBagWeaponMgr> mBagPackWeaponRoot;
    engine::Ref<uiBagSkillMgr> mBagPackSkillRoot;
    engine::Ref<uiChargeModelEdi> mChargeModelEditor;
    engine::Ref<uiSubFastSold> mFastWeaponSold;
    engine::Ref<uiSubFastSkillSold> mFastSkillSold;
    engine::Ref<UISpriteSwaps> mBtnSaveDeploy;
    engine::Ref<engine::GameObject> mWeaponNewMark;
    engine::Ref<engine::GameObject> mSkillNewMark;
    engine::Ref<UISpriteSwaps> mBtnFastSold;
    engine::Ref<UISpriteSwaps> mScopeLegend;
    engine::Ref<engine::GameObject> mGuideBtn;
    engine::Ref<engine::GameObject> mGuideRoot;

    // The page of the main screen's Skill slot; null without one.
    static uiPageCharge* Current();

    // Joins the current stage's bus (once); the page leaves it when destroyed.
    void Bind();

    void Show();
    void AllReset();
    void AllUpdate();
    void UpdateWeaponNewMark(bool show);
    void UpdateSkillNewMark(bool show);
    void UpdateWeaponIntensify();
    // The ready marks of the machine's cells: 1 lights every weapon cell, 2 every skill cell,
    // anything else none.
    void SetChargeModelReady(int state);
    void ForceUnActiveToGuide();
    void ResolveWeapons(const std::vector<BagWeaponSaveStruct>& records);
    void ResolveSkills(const std::vector<BagSkillSaveStruct>& records);
    void FastSold_Close();
    void FastSoldSkill_Close();

    void TabClickEvent(uiBagPack_tab* tab) { SelectTab(tab, true); }
    void SelectTab(uiBagPack_tab* tab, bool isPlaySound);
    void SwitchTabMode(uiBagPack_tab* tab);
    void SaveDeployClickEvent();
    void FastSoldCanvas_Open();
    void ForceFaseSoldToUnActive();
    void SetFastSoldBtnState(bool isShow);
    void ShowScopeLegend() { SwitchShowScopeLegend(); }
    void SwitchShowScopeLegend();
    void GuideClickBtn();
    void Guidehide();

    bool showScopeLegend() const { return isShowScopeLegend; }
    bool isShowFastMode() const { return misShowFastMode; }
    uiBagPack_tab* selectTab() const { return mSelectTab.get(); }

    void UpdateWeaponsEvent(Event_Game_UpdateWeaponsEvent&) { AllUpdate(); }
    void NewMarkEvent(Event_UI_NewMarkEvent& event);
    void ListEventMethods(EventMethodList& methods) override;

    BOOST_DESCRIBE_CLASS(uiPageCharge, (engine::MonoBehaviour),
                         (mBpTab_Weapon, mBpTab_Skill, mBagPackWeaponRoot, mBagPackSkillRoot,
                          mChargeModelEditor, mFastWeaponSold, mFastSkillSold, mBtnSaveDeploy,
                          mWeaponNewMark, mSkillNewMark, mBtnFastSold, mScopeLegend, mGuideBtn,
                          mGuideRoot),
                         (), ())

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Redraw();
    void LightSaveButton();
    // The notice of a paid decompose.
    static void ShowResolved(std::int64_t money);
    // Leaves fast-decompose mode: the flag off and the button's closed look.
    void LeaveFastMode();

    engine::Ref<uiBagPack_tab> mSelectTab;
    bool isShowScopeLegend = false;
    bool misShowFastMode = false;
    bool mListening = false;
};
