#pragma once
// The base of the skill rules (the hits of skills and the assist rules), and the skill hit that
// the hit rules among them perform (ARS_HitRule):
//
//   1. target alive: the hit effect; wait (0.01 s for a projectile's hit, 0.05 s otherwise)
//   2. target alive: the damage step, whose result the rule holds; counting rules add 1 to the
//      vessel's mCumHitCount
//   3. wait mAtkOverinterval (0.01 s)
//   4. the chain only on a result that landed (and, for the projectile's hit, unless it ignores
//      appends): a miss or a dead target chains nothing; over
//
//   rule                        first wait  counts  only while mCumHitCount < 1
//   ARS_Template_NormalHit      0.01 s      no      no        (isIgnoreAppend stops the chain)
//   ARS_Defult                  0.05 s      yes     no
//   ARS_Spread_randHit8Around   0.05 s      yes     no
//   ARS_Single_solid2Hits       0.05 s      no      no
//   ARS_Quire_Onetime           0.05 s      yes     yes       (effect and damage step)
//
// At 1/64 s steps a projectile's hit deals damage on the frame after it was packed and is over
// on the next.

#include <memory>

#include "engine/core/Routine.h"
#include "game/fight/attack/rule/AtkerRuleBase.h"

class EnemyUnit;

class AR_SkillBase : public AtkerRuleBase {};

class ARS_HitRule : public AR_SkillBase {
public:
    using AtkerRuleBase::Initialize;

    std::weak_ptr<EnemyUnit> mTarget;  // set by the creator before packing

    void Initialize(const std::shared_ptr<AssailantAtkRun>& run) override;

protected:
    struct Steps {
        float firstWait;        // seconds from the packing to the damage step
        bool counts;            // the vessel's mCumHitCount grows with each damage step
        bool firstCountedOnly;  // effect and damage only while mCumHitCount is below 1
    };
    virtual Steps HitSteps() const = 0;
    // Whether a result chains; a landed one here.
    virtual bool Chains(const AssailantDamageResult& result) const;

private:
    engine::Routine HitRoutine(std::shared_ptr<AssailantAtkRun> run);
    bool MayHit(const Steps& steps) const;
};
