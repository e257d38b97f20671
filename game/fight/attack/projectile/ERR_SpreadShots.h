#pragma once
// The projectiles that make one strike each rather than a counted walk:
//
//   ERR_Spread_diectStrike4VH   from near the target, two cells straight on in one direction:
//                               towards a shuffled orthogonal neighbour enemy (dead or alive),
//                               else GetRandomDirect within 6 x 6 (so on a 5 x 5 board it may
//                               lead off the board); Mid ends it before any projectile. 0.5 s
//                               per cell, near points; a living enemy at a cell is hit; after
//                               the second cell 0.1 s (half of mAtkOverinterval), then the end.
//   ERR_Spread_emptyPos4Shoot   from the target (no near offset) through the empty cell
//                               mZoneGird and on in that direction, distance / 6 s per cell,
//                               until a living enemy (hit, end) or the edge (end). Its start
//                               only checks the target and starts the shot as a second routine.
//   ERR_Spread_jumpHit          a hop from near mFrom to near the target's cell along a curve
//                               (control points at 0.4 and 0.6 of the way, pushed 2 up; onto
//                               mFrom's own cell also sideways by a look draw in [-0.6, 0.6]),
//                               distance / 3 s, linear; any enemy of the cell takes one hit.
//   ERR_Spread_randHit8Around   the same hop, straight, in 0.5 s.
// The hops hand out their trigger's undone appends at Initialize and use none of them.

#include <memory>

#include "framework/core/values/Vector2I.h"
#include "framework/utils/tool/eDirectionType.h"
#include "game/fight/attack/projectile/EmitterRuleBase.h"

class ERR_Spread_diectStrike4VH : public EmitterRuleBase {
public:
    std::weak_ptr<EnemyUnit> mTarget;
    eDirectionType mDirect = eDirectionType::Mid;
    float mRollTimeOne = 0.5f;

    void Initialize(const std::shared_ptr<AssailantEmitterRun>& run) override;

private:
    engine::Routine Strike(std::shared_ptr<AssailantEmitterRun> run);
};

class ERR_Spread_emptyPos4Shoot : public EmitterRuleBase {
public:
    std::weak_ptr<EnemyUnit> mTarget;
    std::shared_ptr<BattleZoneGrid> mZoneGird;
    float mRollSpeed = 6.0f;

    void Initialize(const std::shared_ptr<AssailantEmitterRun>& run) override;

private:
    engine::Routine Check(std::shared_ptr<AssailantEmitterRun> run);
    engine::Routine Shoot(std::shared_ptr<AssailantEmitterRun> run);
};

// The hop from mFrom onto the target's cell.
class ERR_Hop : public EmitterRuleBase {
public:
    std::weak_ptr<EnemyUnit> mFrom;
    std::weak_ptr<EnemyUnit> mTarget;

    void Initialize(const std::shared_ptr<AssailantEmitterRun>& run) override;

protected:
    // Starts the projectile's move to `end` over the target's cell `cell` and gives its wait.
    virtual engine::WaitUntil Travel(LR_EmitterCell& emt, engine::Vector3 end, Vector2I cell,
                                     bool ontoOwnCell) = 0;

private:
    engine::Routine Hop(std::shared_ptr<AssailantEmitterRun> run);
};

class ERR_Spread_jumpHit : public ERR_Hop {
public:
    float mRollSpeed = 3.0f;

protected:
    engine::WaitUntil Travel(LR_EmitterCell& emt, engine::Vector3 end, Vector2I cell,
                             bool ontoOwnCell) override;
};

class ERR_Spread_randHit8Around : public ERR_Hop {
public:
    float mRollTimeOne = 0.5f;

protected:
    engine::WaitUntil Travel(LR_EmitterCell& emt, engine::Vector3 end, Vector2I cell,
                             bool ontoOwnCell) override;
};
