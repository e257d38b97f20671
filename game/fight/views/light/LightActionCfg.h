#pragma once
// One edited light state of the light players (WeaponLightActions, GameLightActions): where the
// light stands, how far it reaches, how bright and which colour. The players move between two
// states linearly in time; mAnimtionCure is kept with the preset and not applied.

#include <boost/describe/class.hpp>
#include <string>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

struct LightActionCfg {
    std::string _key = "_normal";
    float _time = 1.0f;             // seconds of the leg that ends on this state
    engine::Vector3 _pos{1, 1, 1};  // the light's local position
    float _range = 10.0f;           // world units
    float _intensity = 1.0f;
    engine::Color _color{0, 0, 0, 0};
    engine::AnimationCurve mAnimtionCure;
};
BOOST_DESCRIBE_STRUCT(LightActionCfg, (),
                      (_key, _time, _pos, _range, _intensity, _color, mAnimtionCure))
