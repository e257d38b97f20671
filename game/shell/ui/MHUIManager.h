#pragma once
// The game stage's screen module: it binds the main screen under the scene's top UI root and
// switches the top tabs.
//
//   MHUIManager::instance()->SelectTab(eGameTopTable::Fight, false);
//
// Initialize keeps the stage, joins the stage's bus and binds the main screen under
// MHGlobalData::mTopUI (InitUI); Start runs the role, map and settings pages' Init, then the
// guide's check from the main screen (StartUI).
//
// A tab tapped on the tab bar (Event_UI_TableClickEvent on the stage's bus) is selected with
// sound. SelectTab asks the tab bar; a tab it refuses (already selected) changes nothing more. An
// accepted tab chosen with sound first closes an open guide popup; then SwitchPageMode hides the
// four pages and shows the tab's own (Role: shown and Reset; Skill: the charge page shown and
// Show; Map: shown and reShow; Setting: shown), and shows the fight camera's object only for
// the tabs without a page (None, Fight). The map page's go-to-level comes as the request
// IT_UI_GotoAssignLevel. The screens are reached through their port
// (ScreenPorts.h); the fight camera is MHGlobalData::mGamePlayCamera's object.

#include <boost/describe/class.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/core/stage/ModuleHandlerBase.h"
#include "game/data/global/MHGlobalData.h"
#include "game/data/global/eGameTopTable.h"
#include "game/data/map/eMapDesignType.h"
#include "game/fight/loop/FightSettleEvents.h"
#include "game/fight/machine/CellInfoRequests.h"
#include "game/screens/map/IT_UI_GotoAssignLevel.h"
#include "game/screens/tabs/Event_UI_TableClickEvent.h"

class MHUIManager : public ModuleHandlerBase {
public:
    // The current stage's screen module; null when there is none.
    static MHUIManager* instance();

    MHGlobalData* mGlobalData = nullptr;
    engine::Ref<engine::GameObject> mTopUIRoot;
    // Nothing writes it: the tab bar holds the selected tab.
    eGameTopTable mSelectTab = eGameTopTable::None;

    void Initialize(StageBase* stage) override;
    void Start() override;
    void Destory() override;

    void InitUI();
    void StartUI();
    void SelectTab(eGameTopTable tab, bool playSound);
    // A tab tapped on the tab bar: selected with sound.
    void TabClickEvent(Event_UI_TableClickEvent& e);
    void SwitchPageMode(eGameTopTable tab);
    // After a win on the farthest level (the fight's Event_Game_MainLevelNextEvent): the map's
    // chunks, then the guide's check.
    void GameMainLevelNext();
    void MainLevelNextEvent(Event_Game_MainLevelNextEvent& /*e*/) { GameMainLevelNext(); }
    // The map page's go-to-level: the fight resets on that level (and writes it into the level
    // save), the Fight tab is selected with sound, and the save is written.
    void GotoAssignLevel(eMapDesignType type, int section, int level, int page);
    // The level detail's go-to button asks for it through its request.
    void GotoAssignLevelRequest(IT_UI_GotoAssignLevel& request) {
        GotoAssignLevel(request.mType, request.mSection, request.mLevel, request.mPage);
    }
    // A clicked cell of the running machine (the fight's requests): the item popup of what
    // stands on it, through the popups' port.
    void ShowWeaponInfo(IT_Fight_ShowWeaponInfo& request);
    void ShowSkillInfo(IT_Fight_ShowSkillInfo& request);

    void ListInterfaceMethods(InterfaceMethodList& methods) override {
        ModuleHandlerBase::ListInterfaceMethods(methods);
        methods.Add<&MHUIManager::ShowWeaponInfo>();
        methods.Add<&MHUIManager::ShowSkillInfo>();
        methods.Add<&MHUIManager::GotoAssignLevelRequest>();
    }

    void ListEventMethods(EventMethodList& methods) override {
        ModuleHandlerBase::ListEventMethods(methods);
        methods.Add<&MHUIManager::TabClickEvent>();
        methods.Add<&MHUIManager::MainLevelNextEvent>();
    }

    BOOST_DESCRIBE_CLASS(MHUIManager, (ModuleHandlerBase), (), (), ())
};
