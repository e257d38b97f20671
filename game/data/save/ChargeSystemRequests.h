#pragma once
// Requests from the bag to the charge system's layout editor, which lives in the fight above.
// When the player loses a weapon or skill one at a time (a decomposition), every machine layout
// being edited must let go of its identifier; the bag sends the identifier and the charge system
// answers by emptying each placement that holds it (nothing is saved). Nobody answering means no
// layout is being edited. One of the game's seams (game/README.md).

#include <boost/describe/class.hpp>
#include <string>

struct IT_ChargeSystem_RemoveWeapon {
    std::string mGuid;
};
BOOST_DESCRIBE_STRUCT(IT_ChargeSystem_RemoveWeapon, (), ())

struct IT_ChargeSystem_RemoveSkill {
    std::string mGuid;
};
BOOST_DESCRIBE_STRUCT(IT_ChargeSystem_RemoveSkill, (), ())
