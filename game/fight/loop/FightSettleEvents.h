#pragma once
// The two events a won board raises on the current stage's bus for the screens above, at the
// points where the settlement calls them (hookFightSysProcess.h). Both carry nothing: the
// listeners read the save. Two of the game's seams (game/README.md): the fight sits below the
// pages it refreshes.
//
//   Event_Game_MainLevelNextEvent   after a win on the farthest level (advanced or not): the
//                                   screen module refreshes the map page's level chunks, then
//                                   lets the guide check its next step
//                                   (MHUIManager.GameMainLevelNext)
//   Event_Game_UpdateWeaponsEvent   after a win that changed the bag (a drop or an unlock), just
//                                   before the new-item marks are recomputed: the skill page
//                                   refreshes (uiPageCharge.AllUpdate), then the role page resets
//                                   (uiPageRole.Reset)

#include <boost/describe/class.hpp>

struct Event_Game_MainLevelNextEvent {};
BOOST_DESCRIBE_STRUCT(Event_Game_MainLevelNextEvent, (), ())

struct Event_Game_UpdateWeaponsEvent {};
BOOST_DESCRIBE_STRUCT(Event_Game_UpdateWeaponsEvent, (), ())
