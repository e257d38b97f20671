#pragma once
// One projectile of an attack pipe: the vessel that threw it, its projectile rule, its target
// and the run whose hit led to it; the hits the projectile makes are filed with that origin.
// Made only by GameTool_Vals::PackAssailantEmitterRun, which starts the rule at once.
//
// Ownership as for the attack runs (AssailantAtkRun.h): the vessel owns its emitter runs, a run
// owns its rule, the links to the vessel and the origin are weak.

#include <memory>
#include <utility>

#include "game/fight/attack/projectile/EmitterRuleBase.h"

class AssailantAtkRun;
class Assailantvessel;
class EnemyUnit;

class AssailantEmitterRun : public std::enable_shared_from_this<AssailantEmitterRun> {
public:
    AssailantEmitterRun(const std::shared_ptr<Assailantvessel>& vessel,
                        std::shared_ptr<EmitterRuleBase> rule,
                        const std::shared_ptr<EnemyUnit>& target,
                        const std::shared_ptr<AssailantAtkRun>& fromAtk)
        : mVessel(vessel), mEmtRule(std::move(rule)), mTargetEnemy(target), mFromAtkRun(fromAtk) {}
    AssailantEmitterRun(const AssailantEmitterRun&) = delete;
    AssailantEmitterRun& operator=(const AssailantEmitterRun&) = delete;

    std::weak_ptr<Assailantvessel> mVessel;
    std::shared_ptr<EmitterRuleBase> mEmtRule;
    std::weak_ptr<EnemyUnit> mTargetEnemy;
    std::weak_ptr<AssailantAtkRun> mFromAtkRun;

    std::shared_ptr<Assailantvessel> vessel() const { return mVessel.lock(); }
    std::shared_ptr<AssailantAtkRun> fromAtkRun() const { return mFromAtkRun.lock(); }

    void Init() { mEmtRule->Initialize(shared_from_this()); }
    void Start() { mEmtRule->Start(); }
    void End() { mEmtRule->End(); }
    bool isOver() const { return mEmtRule->IsOver(); }
    void Update() { mEmtRule->Update(); }
};
