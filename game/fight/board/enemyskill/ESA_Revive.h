#pragma once
// Extra revives: when fighting begins an owner with fewer than mCount revives gets mCount. The
// page's revive buff and the skill do not add up: the larger wins (a buff of 2 with a skill of 1
// gives 2; a buff of 0 with a skill of 3 gives 3).

#include <boost/describe/class.hpp>

#include "game/fight/board/enemyskill/ESA_Base.h"

class ESA_Revive : public ESA_Base {
public:
    int mCount = 0;

    void StartFight() override;

    BOOST_DESCRIBE_CLASS(ESA_Revive, (ESA_Base), (mCount), (), ())
};
