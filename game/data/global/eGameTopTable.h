#pragma once
// The top tabs of the main screen. The tab bar of the screens keeps the selected one; the module
// handlers that name a tab (the charge system's, the screen module's) read it from there. It sits
// here, with the other shared kinds of the game, because layers on both sides of the fight name
// it.

#include <boost/describe/enum.hpp>

enum class eGameTopTable { None = 0, Role = 1, Fight = 2, Skill = 3, Map = 4, Setting = 5 };
BOOST_DESCRIBE_ENUM(eGameTopTable, None, Role, Fight, Skill, Map, Setting)
