#pragma once
// The plain skill, and the default skill of every empty skill cell: each hit that reaches its
// cell strikes that hit's target once per hit the skill owns, one rolling projectile a hit,
// 0.1 s apart (LRAS_TargetShots.h gives the shape); its description is the hit text.

#include <boost/describe/class.hpp>

#include "game/fight/abilities/skill/LRAS_TargetShots.h"

class LRAS_defult : public LRAS_TargetShots {
public:
    BOOST_DESCRIBE_CLASS(LRAS_defult, (LRAS_TargetShots), (), (), ())
};
