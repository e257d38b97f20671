#pragma once
// The kinds of the growing tree's parts (DynamicCreateBase.h).

#include <boost/describe/enum.hpp>

// What hangs in a trunk list: the main trunk, a branch, a thorn.
enum class eTreeTrunkType { None = 0, MainTrunk = 1, Normal = 2, Thorn = 3 };
BOOST_DESCRIBE_ENUM(eTreeTrunkType, None, MainTrunk, Normal, Thorn)

// What grows along a trunk: a straight piece (four points: its base pair and its tip pair) or the
// joint that turns the strip between two pieces.
enum class eTreePieceType { None = 0, Four_Point = 1, Switch = 2 };
BOOST_DESCRIBE_ENUM(eTreePieceType, None, Four_Point, Switch)
