#pragma once
// The top tab bar of the main screen: five tabs (one uiGameTopTabTray per eGameTopTable value but
// None), which one is selected, the new-items mark of the Fight tab and the Role tab's mark, and
// the floating card image of a drag onto the machine (mDragObj, drawn above every page).
//
// OnSelect(tab, playSound), the bar's answer to the screen module's SelectTab:
//   1. Role hides _RoleNewMark, Fight hides _NewMark, even when the tab is already selected;
//   2. with playSound, "event:/UI/UI_Switch_Normal" plays, also on the selected tab;
//   3. the selected tab asked again: false, nothing more;
//   4. a tab without a tray: the error line "uiGameTopTabMgr: no tab tray for <tab>" and false,
//      the lit tab left lit (the screens then switch no page);
//   5. every tray unlit, the tab's tray selected and lit: true.
// When created the bar hides the drag image and both marks. Bind joins the current stage's bus,
// where the new-items mark follows Event_UI_NewMarkEvent (shown when any weapon or skill of the
// bag is new); the bar leaves the bus when destroyed. Nothing calls UpdateRoleMark: the Role mark
// stays hidden.

#include <boost/describe/class.hpp>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/event/EventMethods.h"
#include "game/data/formula/Event_UI_NewMarkEvent.h"
#include "game/data/global/eGameTopTable.h"
#include "game/screens/tabs/uiChargeDragProto.h"
#include "game/screens/tabs/uiGameTopTabTray.h"

class uiGameTopTabMgr : public engine::MonoBehaviour, public IEventListener {
public:
    engine::Ref<engine::RectTransform> mDragRootTrans;
    engine::Ref<uiChargeDragProto> mDragObj;
    std::vector<engine::Ref<uiGameTopTabTray>> mGameTabs;
    engine::Ref<engine::GameObject> _NewMark;
    engine::Ref<engine::GameObject> _RoleNewMark;
    engine::Ref<uiGameTopTabTray> mSelectTab;

    // Joins the current stage's bus (once).
    void Bind();
    bool OnSelect(eGameTopTable _eTable, bool _isPlaySound);
    // The first tray of that type, or null.
    uiGameTopTabTray* GetTab(eGameTopTable _eTable) const;
    void DisableAllTabs();
    void UpdateNewMark(bool _show);
    void UpdateRoleMark(bool _show);
    void NewMarkEvent(Event_UI_NewMarkEvent& _event) { UpdateNewMark(_event.any()); }

    void ListEventMethods(EventMethodList& methods) override;

    static constexpr const char* kSwitchSound = "event:/UI/UI_Switch_Normal";

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool mListening = false;

    BOOST_DESCRIBE_CLASS(uiGameTopTabMgr, (engine::MonoBehaviour),
                         (mDragRootTrans, mDragObj, mGameTabs, _NewMark, _RoleNewMark), (), ())
};
