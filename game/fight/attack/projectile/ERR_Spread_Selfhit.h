#pragma once
// The roll: the projectile of a single-target skill, one per hit. It appears at the target's hit
// position, tilted about z by a look draw in [-60, 60) degrees, and its animated child rolls
// through the local points (0, 0, 0), (-0.1, 0.75, 0), (0, 1, 0), (0.1, 0.75, 0), (0, 0, 0) in
// 0.75 s, linearly, turned every frame towards that frame's motion. After the roll, a target
// still alive takes one hit (ignoring appends when misIgnoreAppend is set); the projectile fades
// out, and 0.15 s later the rule is over. The target's object gone, no projectile, or the child
// gone during the roll: over without a hit. At 1/64 s the roll ends on frame 48 after the start.

#include <memory>

#include "game/fight/attack/projectile/EmitterRuleBase.h"

class ERR_Spread_Selfhit : public EmitterRuleBase {
public:
    ERR_Spread_Selfhit() = default;

    std::weak_ptr<EnemyUnit> mTarget;
    bool misIgnoreAppend = false;
    float mRollTimeOne = 0.75f;

    bool isIgnoreAppend() const { return misIgnoreAppend; }
    void isIgnoreAppend(bool value) { misIgnoreAppend = value; }

    void Initialize(const std::shared_ptr<AssailantEmitterRun>& run) override;

private:
    engine::Routine Roll(std::shared_ptr<AssailantEmitterRun> run);
};
