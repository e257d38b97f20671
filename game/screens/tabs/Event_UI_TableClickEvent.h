#pragma once
// A top tab was tapped: raised on the current stage's bus by the tab's button
// (uiGameTopTabTray::ClickEvent); the screen module of the shell selects the tab.

#include <boost/describe/class.hpp>

#include "engine/scene/Ref.h"
#include "game/screens/tabs/uiGameTopTabTray.h"

struct Event_UI_TableClickEvent {
    engine::Ref<uiGameTopTabTray> mTab;
};
BOOST_DESCRIBE_STRUCT(Event_UI_TableClickEvent, (), ())
