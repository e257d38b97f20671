#pragma once
// The top tabs of the main screen. The tab bar of the screens and the shell's UI module both
// name tabs by it, so it sits below both.

#include <boost/describe/enum.hpp>

enum class eGameTopTable { None = 0, Role = 1, Fight = 2, Skill = 3, Map = 4, Setting = 5 };
BOOST_DESCRIBE_ENUM(eGameTopTable, None, Role, Fight, Skill, Map, Setting)
