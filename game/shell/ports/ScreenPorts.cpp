/*
 * Keeps one process-wide set of screen ports, built from the screens' adapters at first use and
 * refilled port by port on each Install.
 */
#include "game/shell/ports/ScreenPorts.h"

#include "game/shell/ports/ScreenAdapters.h"
#include "game/shell/ports/ScreenStandIns.h"

ScreenPorts& ScreenPorts::Current() {
    static ScreenPorts ports = ScreenAdapters::Make();
    return ports;
}

void ScreenPorts::Install(ScreenPorts ports) {
    ScreenPorts standIns = ScreenStandIns::Make();
    // Assigning a port destroys the one it replaces, so a reference taken from Current() earlier
    // must not be used after an Install.
    ScreenPorts& current = Current();
    current.mMainScreen =
        ports.mMainScreen ? std::move(ports.mMainScreen) : std::move(standIns.mMainScreen);
    current.mGuide = ports.mGuide ? std::move(ports.mGuide) : ScreenAdapters::Guide();
    current.mPopups = ports.mPopups ? std::move(ports.mPopups) : std::move(standIns.mPopups);
    current.mLogin = ports.mLogin ? std::move(ports.mLogin) : std::move(standIns.mLogin);
}

void ScreenPorts::UseStandIns() {
    Install({});
}

void ScreenPorts::UseScreens() {
    Install(ScreenAdapters::Make());
}
