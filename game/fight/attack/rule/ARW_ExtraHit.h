#pragma once
// The weapon hits that may add one extra hit, tested right after their damage step:
//
//   1. target alive: the hit effect; wait 0.05 s in any case
//   2. target alive: the damage step, and the hit is struck
//   3. the rule's condition holds: wait 0.05 s, create the extra hit, wait 0.01 s;
//      otherwise wait mAtkOverinterval (0.01 s)
//   4. struck: the chain; over
//
//   rule                        condition                               extra hit
//   ARW_globalMoreHightRateHp   first hit, target alive, rate > 0.6     a round on the target
//   ARW_globalMorelowRateHp     first hit, target alive, rate < 0.3     a round on the target
//   ARW_globalOneMoreRound      first hit                               a round on the first
//                                                                       alive of the shuffled 8
//                                                                       cells around the target
// (rate: hit points ÷ maximum, in single precision against 0.6f and 0.3f, so exactly 60 % and
// 30 % add nothing). An extra hit is an ARW_globalOneMoreRound that is not first, packed on the
// same vessel with the rule's _fromAtk as origin; it never adds a further hit, and chains by
// itself when struck. At 1/64 s steps a rule whose condition holds is over on the 9th frame and
// its extra hit deals damage 4 frames after being packed.

#include <memory>

#include "game/fight/attack/rule/AR_WeaponBase.h"

class ARW_ExtraHitRule : public AR_WeaponBase {
public:
    std::weak_ptr<AssailantAtkRun> _fromAtk;  // the origin given to the extra run
    bool isFirstAtk = false;                  // only a first hit may add an extra hit

protected:
    engine::Routine HitRoutine(std::shared_ptr<AssailantAtkRun> run) override;
    virtual bool ExtraHitHolds() const = 0;
    virtual void CreateExtraHit(const std::shared_ptr<AssailantAtkRun>& run) = 0;
    // One not-first round on `target`, packed on the run's vessel with _fromAtk as origin.
    void PackRound(const std::shared_ptr<AssailantAtkRun>& run,
                   const std::shared_ptr<EnemyUnit>& target) const;
};

class ARW_globalMoreHightRateHp : public ARW_ExtraHitRule {
protected:
    bool ExtraHitHolds() const override;
    void CreateExtraHit(const std::shared_ptr<AssailantAtkRun>& run) override;
};

class ARW_globalMorelowRateHp : public ARW_ExtraHitRule {
protected:
    bool ExtraHitHolds() const override;
    void CreateExtraHit(const std::shared_ptr<AssailantAtkRun>& run) override;
};

class ARW_globalOneMoreRound : public ARW_ExtraHitRule {
protected:
    bool ExtraHitHolds() const override { return isFirstAtk; }
    void CreateExtraHit(const std::shared_ptr<AssailantAtkRun>& run) override;
};
