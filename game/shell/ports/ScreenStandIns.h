#pragma once
// The ports' stand-ins while the screens are not built (ScreenPorts.h). Each writes one line
// "Screens: <what was asked>" to the log and decides nothing: the tab bar accepts every tab, the
// pages change nothing. The top-text and level-speed popups are "shown" by their line and hidden
// at the next step of the solid timers, so a queue of top messages moves on as it will when the
// real popups hide after their cycle. The login screen logs the request and never calls back:
// with pure play off the game waits at the login. The guide has no stand-in: Make leaves its
// port empty, and the port in use is always the guide itself (ScreenAdapters.h).

#include "game/shell/ports/ScreenPorts.h"

struct ScreenStandIns {
    static ScreenPorts Make();
};
