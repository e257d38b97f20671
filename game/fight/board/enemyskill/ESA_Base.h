#pragma once
// A run-time enemy skill: a component on the enemy's own object, made by its definition
// (LR_EnemySkill::CreateESA) when fighting begins and destroyed with the object at the next
// board reset. The enemy calls, over its life: Init (when it takes the skill), StartFight (when
// fighting begins), UnitDead (at every death, also one that will be revived) and UnitRervive (at
// every revive). The base keeps the owner and does nothing else.
//
// The owner is held weakly: the board owns its enemies and drops them at a reset, and a skill
// routine still in flight then finds no owner and ends.

#include <boost/describe/class.hpp>
#include <memory>

#include "engine/scene/MonoBehaviour.h"

class EnemyUnit;

class ESA_Base : public engine::MonoBehaviour {
public:
    std::weak_ptr<EnemyUnit> mEnemyUnit;

    virtual void Init(const std::shared_ptr<EnemyUnit>& _enemyUnit) { mEnemyUnit = _enemyUnit; }
    virtual void StartFight() {}
    virtual void UnitDead() {}
    virtual void UnitRervive() {}

    BOOST_DESCRIBE_CLASS(ESA_Base, (engine::MonoBehaviour), (), (), ())
};
