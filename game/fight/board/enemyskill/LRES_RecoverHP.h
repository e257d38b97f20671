#pragma once
// The definition of a healer: every _RecoverTime seconds of its life the enemy heals one living
// enemy of the board by _RecoverValue of that enemy's maximum hit points (ESA_RecoverHP), and a
// copy of _hitEffect plays on the healed enemy.

#include <boost/describe/class.hpp>

#include "engine/scene/Ref.h"
#include "framework/utils/effect/EffectPlayTraySingle.h"
#include "game/fight/board/enemyskill/LR_EnemySkill.h"

class LRES_RecoverHP : public LR_EnemySkill {
public:
    engine::Ref<EffectPlayTraySingle> _hitEffect;
    float _RecoverValue = 0.1f;  // share of the healed enemy's maximum hit points
    float _RecoverTime = 5.0f;   // seconds between heals

    ESA_Base* CreateESA(const std::shared_ptr<EnemyUnit>& _enemyUnit) override;

    BOOST_DESCRIBE_CLASS(LRES_RecoverHP, (LR_EnemySkill), (_hitEffect, _RecoverValue, _RecoverTime),
                         (), ())
};
