#pragma once
// The definition of extra revives: the enemy gets at least _reviveCount revives when fighting
// begins (ESA_Revive).

#include <boost/describe/class.hpp>

#include "game/fight/board/enemyskill/LR_EnemySkill.h"

class LRES_Revive : public LR_EnemySkill {
public:
    int _reviveCount = 1;

    ESA_Base* CreateESA(const std::shared_ptr<EnemyUnit>& _enemyUnit) override;

    BOOST_DESCRIBE_CLASS(LRES_Revive, (LR_EnemySkill), (_reviveCount), (), ())
};
