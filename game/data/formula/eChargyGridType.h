#pragma once
// The kind of a charge machine cell, told by its row: row 1 holds weapons, rows 2 and 3 skills.

#include <boost/describe/enum.hpp>

enum class eChargyGridType { None = 0, Weapon = 1, Skill = 2 };
BOOST_DESCRIBE_ENUM(eChargyGridType, None, Weapon, Skill)
