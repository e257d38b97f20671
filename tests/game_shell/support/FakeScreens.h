#pragma once
// Ports that answer as the screens would, writing every request into one journal:
//   "bind TopUI", "select Fight", "select Map sound", "show Role", "hide Map", "role Init",
//   "role Reset", "charge Show", "charge AllReset", "map Init", "map reShow",
//   "map UpdateChunks", "settings Init", "guide main", "guide close",
//   "tips <title>: <line> | <line>", "top <text>", "level <stars>", "weapon <name> <guid>",
//   "skill <name> <guid or none> <origin>", "login"
// The tab bar refuses the tab already selected (none at first), as the real one does. The
// popups keep their hide callbacks until the test hides them; the login keeps its end call
// until the test lets the player in.

#include <string>
#include <vector>

#include "game/shell/ports/ScreenPorts.h"

namespace shell_testing {

struct ScreenJournal {
    std::vector<std::string> lines;
    eGameTopTable selected = eGameTopTable::None;
    std::vector<PortCallback> hides;  // of the top popups shown, in order
    PortCallback loginEnd;

    // The lines since the last call.
    std::vector<std::string> Take();
    // Hides the oldest top popup still shown.
    void HideTop();
    // The login screen lets the player in.
    void LetIn();
};

// Installs the fakes, all writing into `journal`.
void InstallFakeScreens(ScreenJournal& journal);

}  // namespace shell_testing
