/*
 * Keeps one tab lit and switches the bar's marks. The selection lives both in mSelectTab and in
 * what the trays show; OnSelect changes the two together, and only once the tray is found, so a
 * failed request leaves them in agreement. mListening pairs Bind's joining of the bus with the
 * leaving in OnDestroy.
 */
#include "game/screens/tabs/uiGameTopTabMgr.h"

#include <boost/describe/enum_to_string.hpp>
#include <string>

#include "engine/log/Debug.h"
#include "engine/reflect/Reflect.h"
#include "framework/core/event/EventInterface.h"
#include "framework/utils/ex/Ex_GameObject.h"
#include "game/data/adapters/sound/GameTool_Sound.h"

CF_REFLECT(uiGameTopTabMgr);

void uiGameTopTabMgr::Awake() {
    if (mDragObj) Ex_GameObject::to(mDragObj->gameObject(), false);
    Ex_GameObject::to(_NewMark, false);
    Ex_GameObject::to(_RoleNewMark, false);
}

void uiGameTopTabMgr::OnDestroy() {
    if (mListening) EventInterface::UnRegistEventListener(this);
    mListening = false;
}

void uiGameTopTabMgr::Bind() {
    if (mListening) return;
    EventInterface::RegistEventListener(this);
    mListening = true;
}

void uiGameTopTabMgr::ListEventMethods(EventMethodList& methods) {
    methods.Add<&uiGameTopTabMgr::NewMarkEvent>();
}

bool uiGameTopTabMgr::OnSelect(eGameTopTable _eTable, bool _isPlaySound) {
    if (_eTable == eGameTopTable::Role) UpdateRoleMark(false);
    if (_eTable == eGameTopTable::Fight) UpdateNewMark(false);
    if (_isPlaySound) GameTool_Sound::PlaySound(kSwitchSound);
    // Before the first selection mSelectTab is null, so this test fails and the lookup runs.
    if (mSelectTab && mSelectTab->mType == _eTable) return false;
    uiGameTopTabTray* tray = GetTab(_eTable);
    if (!tray) {
        engine::Debug::LogError(std::string("uiGameTopTabMgr: no tab tray for ") +
                                boost::describe::enum_to_string(_eTable, "?"));
        return false;
    }
    // Unlights every tray, not just the previous one, so a tray the template left lit goes dark
    // too.
    DisableAllTabs();
    mSelectTab = tray;
    tray->Select(true);
    return true;
}

uiGameTopTabTray* uiGameTopTabMgr::GetTab(eGameTopTable _eTable) const {
    // Empty slots are skipped, and with two trays of one type the earlier in the list wins.
    for (const engine::Ref<uiGameTopTabTray>& tray : mGameTabs) {
        if (tray && tray->mType == _eTable) return tray.get();
    }
    return nullptr;
}

void uiGameTopTabMgr::DisableAllTabs() {
    for (const engine::Ref<uiGameTopTabTray>& tray : mGameTabs) {
        if (tray) tray->Select(false);
    }
}

void uiGameTopTabMgr::UpdateNewMark(bool _show) {
    Ex_GameObject::to(_NewMark, _show);
}

void uiGameTopTabMgr::UpdateRoleMark(bool _show) {
    Ex_GameObject::to(_RoleNewMark, _show);
}
