#pragma once
// A direction on the enemy board (x is the column, y the row; Left is x - 1, Up is y - 1), and
// the anchor side of the 2D layout helpers (ToolCore::GetPosSort2D...).

#include <boost/describe/enum.hpp>

enum class eDirectionType {
    Mid = 0,
    Left = 1,
    Right = 2,
    Up = 3,
    Down = 4,
    LeftUp = 5,
    LeftDown = 6,
    RightUp = 7,
    RightDown = 8,
};
BOOST_DESCRIBE_ENUM(eDirectionType, Mid, Left, Right, Up, Down, LeftUp, LeftDown, RightUp,
                    RightDown)
