#pragma once
// The damage element of a weapon or skill.

#include <boost/describe/enum.hpp>

enum class eGameHarmType { physics = 0, Fire = 1, Ice = 2, Light = 3 };
BOOST_DESCRIBE_ENUM(eGameHarmType, physics, Fire, Ice, Light)
