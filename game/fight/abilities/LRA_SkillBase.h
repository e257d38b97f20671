#pragma once
// The base of every skill ability. It adds nothing to LRA_AtkerRoot: on its own it is the plain
// skill ability of a skill whose hits are not its own yet, and of the default skill of an empty
// skill cell. Such a skill takes its part in an attack chain (the chain triggers it and passes
// on through it) without hitting anything and without a line in the log.

#include <boost/describe/class.hpp>

#include "game/data/defs/LRA_AtkerRoot.h"

class LRA_SkillBase : public LRA_AtkerRoot {
public:
    BOOST_DESCRIBE_CLASS(LRA_SkillBase, (LRA_AtkerRoot), (), (), ())
};
