#pragma once
// The state of a curve tween and of the motion components.

#include <boost/describe/enum.hpp>
#include <cstdint>

enum class SimplemotionStatus : std::int32_t { None = 0, Success = 1, Running = 2, Pause = 3 };

BOOST_DESCRIBE_ENUM(SimplemotionStatus, None, Success, Running, Pause)
