#pragma once
// What every definition's CreateESA shares: the run-time skill goes on the object of the
// enemy's mResRoot, takes the definition's values, and is handed to the enemy
// (EnemyUnit::AddESA, which keeps it and calls its Init).
//
//   return EnemySkillHost::Attach<ESA_Revive>(unit, "LRES_Revive",
//                                             [&](ESA_Revive& skill) { skill.mCount = 3; });
//
// Null, with the error line "<definition>.CreateESA: the enemy's object is gone", when there is
// no enemy or no object.

#include <memory>

#include "engine/scene/GameObject.h"

class EnemyUnit;
class ESA_Base;

struct EnemySkillHost {
    template <typename Skill, typename Fill>
    static Skill* Attach(const std::shared_ptr<EnemyUnit>& unit, const char* definition,
                         Fill&& fill) {
        engine::GameObject* host = Of(unit, definition);
        if (!host) return nullptr;
        auto* skill = host->template AddComponent<Skill>();
        fill(*skill);
        HandOver(unit, skill);
        return skill;
    }

private:
    static engine::GameObject* Of(const std::shared_ptr<EnemyUnit>& unit, const char* definition);
    static void HandOver(const std::shared_ptr<EnemyUnit>& unit, ESA_Base* made);
};
