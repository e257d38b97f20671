#pragma once
// The ports answered by the screens themselves (ScreenPorts.h): the set the game runs with.
//
// The main screen: Bind finds the main-screen record (uiMainScreen) on the top UI root, joins
// its tab bar to the stage's bus and, in a game started with --developer, opens the developer
// panels under the root (DeveloperPanels.h); OnSelect is the tab bar's; SetPageShown shows or
// hides the record's page roots. A page whose screen is not built yet keeps the stand-in's log line
// for its Init, Reset, Show and the like, as does every call made while no record is bound (a root
// without one gets the error line "Screens: \"<root>\" has no uiMainScreen").
//
// The popups: the tips popup, the top message and the level banner (FCanvas_TipsShow,
// FCanvas_TopInfo, FCanvas_TopShow_level), each shown and then filled; a popup whose template
// cannot be loaded falls back to the stand-in's line (and its hide, so the message queue moves
// on). The tips are also written to the log as the stand-in writes them ("Screens: tips
// 离线奖励: ..."), so that a headless run tells what the player was told. The item popups of a
// clicked machine cell are the screens' weapon and skill popups (ItemPopups.h). The login is the
// login screen (FCanvas_LoginShow), or the stand-in's wait when its template cannot be loaded.
// The guide keeps its stand-in until its screen exists.

#include "game/shell/ports/ScreenPorts.h"

struct ScreenAdapters {
    static ScreenPorts Make();
};
