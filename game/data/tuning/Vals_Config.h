#pragma once
// The start-up switches of the game ("Vals/Vals_Config").

#include <boost/describe/class.hpp>

#include "engine/scene/MonoBehaviour.h"

class Vals_Config : public engine::MonoBehaviour {
public:
    static constexpr const char* kPath = "Vals/Vals_Config";
    static Vals_Config* Inst();

    // Pure play: no platform login screen at start, and no leaving reported to the platform.
    bool mPurePlay = false;

    BOOST_DESCRIBE_CLASS(Vals_Config, (engine::MonoBehaviour), (mPurePlay), (), ())
};
