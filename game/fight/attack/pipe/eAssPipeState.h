#pragma once
// The state of an attack pipe: built and not yet started, running, ended.

#include <boost/describe/enum.hpp>

enum class eAssPipeState { None = 0, Runing = 1, End = 2 };
BOOST_DESCRIBE_ENUM(eAssPipeState, None, Runing, End)
