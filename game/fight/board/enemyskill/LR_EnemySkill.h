#pragma once
// The definition of an enemy skill: an editor-configured component on an enemy's template (or a
// template of its own), referenced by the enemy kind (LREnemy::mSkill). When fighting begins
// the enemy asks it for the run-time half, an ESA_ component on the enemy's own object that
// receives the enemy's life events (ESA_Base.h):
//
//   if (LR_EnemySkill* skill = kind->mSkill.get()) skill->CreateESA(enemy);
//
// Each definition's CreateESA adds its ESA_ component to the object of the enemy's mResRoot,
// copies its editor values into it, hands it to the enemy (EnemyUnit::AddESA, which keeps it
// and calls its Init) and returns it. The base creates nothing. _name, _desc and _icon are shown
// by the monster details.

#include <boost/describe/class.hpp>
#include <memory>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/scene/Ref.h"
#include "game/data/defs/LocalResBase.h"

class EnemyUnit;
class ESA_Base;

class LR_EnemySkill : public LocalResBase {
public:
    std::string _name;
    std::string _desc;
    engine::Ref<engine::Sprite> _icon;

    // The run-time skill made for `_enemyUnit`; none in the base.
    virtual ESA_Base* CreateESA(const std::shared_ptr<EnemyUnit>& _enemyUnit);

    BOOST_DESCRIBE_CLASS(LR_EnemySkill, (LocalResBase), (_name, _desc, _icon), (), ())
};
