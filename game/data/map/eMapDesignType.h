#pragma once
// The kinds of level map; the game has only the main line.

#include <boost/describe/enum.hpp>

enum class eMapDesignType { Main = 0 };
BOOST_DESCRIBE_ENUM(eMapDesignType, Main)
