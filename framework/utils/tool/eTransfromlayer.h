#pragma once
// Where ToolCore::CopyObj puts a copy.

#include <boost/describe/enum.hpp>

enum class eTransfromlayer {
    None = 0,   // at the scene root
    Equal = 1,  // beside the source: under its parent
    Sub = 2,    // under the source
};
BOOST_DESCRIBE_ENUM(eTransfromlayer, None, Equal, Sub)
