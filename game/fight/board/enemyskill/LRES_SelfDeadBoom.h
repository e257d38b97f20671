#pragma once
// The definition of a blaster: at each of its deaths the enemy blows up and hits every living
// neighbour (the eight cells around it) with _Value of its own maximum hit points
// (ESA_SelfDeadBoom); _eft is the blast's effect.

#include <boost/describe/class.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/fight/board/enemyskill/LR_EnemySkill.h"

class LRES_SelfDeadBoom : public LR_EnemySkill {
public:
    float _Value = 0.5f;  // share of the dying enemy's maximum hit points
    engine::Ref<engine::GameObject> _eft;

    ESA_Base* CreateESA(const std::shared_ptr<EnemyUnit>& _enemyUnit) override;

    BOOST_DESCRIBE_CLASS(LRES_SelfDeadBoom, (LR_EnemySkill), (_Value, _eft), (), ())
};
