#pragma once
// The base of the weapon hit rules, and the standard weapon hit most of them perform:
//
//   1. target alive: the hit effect, wait 0.05 s; not alive: over at once (no damage, no chain)
//   2. target still alive: the damage step, and the hit is struck (also when it missed)
//   3. wait mAtkOverinterval (0.01 s)
//   4. struck: the chain (the vessel's TriggerNextAtkerNode with this run); over
//
// At the fight's fixed step of 1/64 s the damage falls on the 4th frame after the run was
// packed and the rule is over on the 5th. The routine is a fight routine and holds its run, so
// the run and its rule live while it waits; a hit whose vessel has ended by then deals nothing
// and chains nothing.

#include <memory>

#include "engine/core/Routine.h"
#include "game/fight/attack/rule/AtkerRuleBase.h"

class EnemyUnit;

class AR_WeaponBase : public AtkerRuleBase {
public:
    using AtkerRuleBase::Initialize;

    std::weak_ptr<EnemyUnit> mTarget;  // set by the creator before packing

    // Stores the run, sets `ready` and starts the hit routine (its first step runs at once).
    void Initialize(const std::shared_ptr<AssailantAtkRun>& run) override;

protected:
    // The routine the rule performs: the standard weapon hit here.
    virtual engine::Routine HitRoutine(std::shared_ptr<AssailantAtkRun> run);
};
