/*
 * Turns a tap into an event and leaves the tray's look alone; the backgrounds change in Select,
 * once the tab is really chosen.
 */
#include "game/screens/tabs/uiGameTopTabTray.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/controls/ButtonMethods.h"
#include "framework/core/event/EventInterface.h"
#include "framework/utils/ex/Ex_GameObject.h"
#include "game/screens/tabs/Event_UI_TableClickEvent.h"

CF_REFLECT(uiGameTopTabTray);

namespace {

// Registers the handler by name during static initialisation; the closing true gives the constant
// its value.
[[maybe_unused]] const bool kTabMethods =
    (engine::ButtonMethods::Register<uiGameTopTabTray>("ClickEvent", &uiGameTopTabTray::ClickEvent),
     true);

}  // namespace

void uiGameTopTabTray::ClickEvent() {
    Event_UI_TableClickEvent click{this};
    EventInterface::BroadCastEvent(click);
}

void uiGameTopTabTray::Select(bool _IsSelect) {
    if (mSelectBack) mSelectBack->SetActive(_IsSelect);
    if (mBack) mBack->SetActive(!_IsSelect);
}
