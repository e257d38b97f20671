/*
 * Tab taps and go-to-level requests both pass through SelectTab, where the tab bar can refuse
 * before SwitchPageMode touches a page. The screens, the guide and the popups are reached through
 * ports looked up on each use, so nothing here caches them. Initialize binds the screen that the
 * page initialisation in Start works on, so it has to come first.
 */
#include "game/shell/ui/MHUIManager.h"

#include "engine/reflect/Reflect.h"
#include "framework/core/event/EventInterface.h"
#include "framework/core/stage/ToolInterface.h"
#include "framework/utils/ex/Ex_GameObject.h"
#include "game/data/save/GameSaveMgr.h"
#include "game/fight/loop/MHHookFightSystem.h"
#include "game/fight/loop/hookFightSysProcess.h"
#include "game/shell/ports/ScreenPorts.h"

CF_REFLECT(MHUIManager);

namespace {

// The port has to be set in ScreenPorts before any method here runs, since it is dereferenced
// straight away.
MainScreenPort& MainScreen() {
    return *ScreenPorts::Current().mMainScreen;
}

GuidePort& Guide() {
    return *ScreenPorts::Current().mGuide;
}

// The tabs that own a page. A new tab with a page needs an entry here as well as a case in
// SwitchPageMode, or its page would stay visible after the player leaves it.
constexpr eGameTopTable kPages[] = {eGameTopTable::Role, eGameTopTable::Skill, eGameTopTable::Map,
                                    eGameTopTable::Setting};

}  // namespace

MHUIManager* MHUIManager::instance() {
    return ToolInterface::GetMoudleHandler<MHUIManager>();
}

void MHUIManager::Initialize(StageBase* stage) {
    ModuleHandlerBase::Initialize(stage);
    EventInterface::RegistEventListener(this);
    InitUI();
}

void MHUIManager::Start() {
    ModuleHandlerBase::Start();
    StartUI();
}

void MHUIManager::Destory() {
    ModuleHandlerBase::Destory();
    // Pairs with the registration in Initialize, so the bus does not go on calling a module that
    // has been torn down.
    EventInterface::UnRegistEventListener(this);
}

void MHUIManager::InitUI() {
    mGlobalData = MHGlobalData::instance();
    // Without global data the root is null, and Bind is still called with that null.
    mTopUIRoot = mGlobalData ? mGlobalData->mTopUI.get() : nullptr;
    MainScreen().Bind(mTopUIRoot.get());
}

void MHUIManager::StartUI() {
    MainScreen().RoleInit();
    MainScreen().MapInit();
    MainScreen().SettingInit();
    Guide().CheckGuideFromMain();
}

void MHUIManager::SelectTab(eGameTopTable tab, bool playSound) {
    // Leaving here on a refusal also keeps a second tap on the Role tab from running RoleReset
    // again.
    if (!MainScreen().OnSelect(tab, playSound)) return;
    if (playSound) Guide().CheckAndDestory();
    SwitchPageMode(tab);
}

void MHUIManager::TabClickEvent(Event_UI_TableClickEvent& e) {
    if (e.mTab) SelectTab(e.mTab->mType, true);
}

void MHUIManager::SwitchPageMode(eGameTopTable tab) {
    MainScreenPort& screen = MainScreen();
    // Hiding all four first means the previous tab need not be known: from Map to Skill, Map goes
    // with the rest and only Skill comes back.
    for (const eGameTopTable page : kPages) screen.SetPageShown(page, false);
    switch (tab) {
        case eGameTopTable::Role:
            screen.SetPageShown(tab, true);
            screen.RoleReset();
            break;
        case eGameTopTable::Skill:
            screen.SetPageShown(tab, true);
            screen.ChargeShow();
            break;
        case eGameTopTable::Map:
            screen.SetPageShown(tab, true);
            screen.MapReShow();
            break;
        case eGameTopTable::Setting:
            screen.SetPageShown(tab, true);
            break;
        default:
            break;
    }
    // Fight gives true and Role gives false, so the fight camera's object is off while a page is
    // up.
    const bool fightShown = tab == eGameTopTable::None || tab == eGameTopTable::Fight;
    if (mGlobalData && mGlobalData->mGamePlayCamera) {
        Ex_GameObject::to(mGlobalData->mGamePlayCamera->gameObject(), fightShown);
    }
}

void MHUIManager::GameMainLevelNext() {
    MainScreen().MapUpdateChunks();
    Guide().CheckGuideFromMain();
}

void MHUIManager::GotoAssignLevel(eMapDesignType type, int section, int level, int page) {
    // A missing fight or process manager skips only the level reset; the tab change and the save
    // still happen.
    if (MHHookFightSystem* fight = MHHookFightSystem::instance(); fight && fight->mProcessMgr) {
        fight->mProcessMgr->GotoLevelReset(type, section, level, page);
    }
    SelectTab(eGameTopTable::Fight, true);
    // Comes last so that the save includes the level position the reset has just written.
    GameSaveMgr::Instance().SaveAll();
}

void MHUIManager::ShowWeaponInfo(IT_Fight_ShowWeaponInfo& request) {
    ScreenPorts::Current().mPopups->ShowWeaponInfo(request.mLRWeaponCell, request.mWeaponSave);
}

void MHUIManager::ShowSkillInfo(IT_Fight_ShowSkillInfo& request) {
    ScreenPorts::Current().mPopups->ShowSkillInfo(request.mLRSkillCell, request.mSkillSave,
                                                  request.mOrigin);
}
