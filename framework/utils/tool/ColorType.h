#pragma once
// The layout of a hex colour text.

#include <boost/describe/enum.hpp>

enum class ColorType {
    RRGGBB = 0,    // three channel pairs, alpha opaque
    RRGGBBAA = 1,  // four pairs
};
BOOST_DESCRIBE_ENUM(ColorType, RRGGBB, RRGGBBAA)
