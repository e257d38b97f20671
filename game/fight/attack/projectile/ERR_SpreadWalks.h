#pragma once
// The projectiles that walk from cell to cell of the board, counting their steps: the spring
// balls, which bounce between neighbours, and the puncture bolts, which go straight on. Each
// counts the skill's base hits plus the undone appends of its trigger (BaseHitsWithAppends, at
// Initialize), turns before every step towards the step's cell as seen from the target's cell
// (GameTool_Battle::GetEnemyDirect), and hits only at its stops.
//
//   rule                           start        next cell from p               step   at a stop
//   ERR_Spread_springHit4VH        near target  a random enemy of the four      0.5 s  an enemy:
//   hit,
//                                               orthogonal cells, living first,        count - 1;
//                                               else a random orthogonal cell          empty: end
//   ERR_Spread_springHit4Slash     near target  the same with the diagonals     0.5 s  the same
//   ERR_Spread_springHitAround     near target  of the cells one step in        0.5 s  the same
//                                               Direct1 and Direct2: those with
//                                               a living enemy, else a dead one,
//                                               else all; a random one
//   ERR_Spread_harm6AroundSingle   the target   one step in mToDirect           0.4 s  living:
//   ERR_Spread_puncture2Hit4VH     (no offset)  (GetPosFromDirect)              plain  hit; count
//                                                                                      - 1 always
// "near" is NearPos (0.25 in front) for the start and for every end point. A spring ball is
// made (with its out sound) before its first cell is chosen; a puncture bolt only once its
// first cell exists. Any walk ends when no next cell is left or the count is spent. The random
// picks are one draw of the game's generator each (none from an empty list).

#include <memory>

#include "framework/core/values/Vector2I.h"
#include "framework/utils/tool/eDirectionType.h"
#include "game/fight/attack/projectile/EmitterRuleBase.h"

class ERR_CellWalk : public EmitterRuleBase {
public:
    std::weak_ptr<EnemyUnit> mTarget;
    float mRollTimeOne = 0.5f;
    int _leftCount = 0;

    void Initialize(const std::shared_ptr<AssailantEmitterRun>& run) override;

protected:
    // The next cell from `p`, or none.
    virtual std::shared_ptr<BattleZoneGrid> NextCell(const uiFightEnemyZone& board,
                                                     Vector2I p) const = 0;
    // What a stop does with the cell's enemy (dead, alive or none); false ends the walk.
    virtual bool Stop(const std::shared_ptr<EnemyUnit>& enemy, const LR_EmitterCell& emt) = 0;
    // Whether the start and the end points are moved to the near point.
    virtual bool UsesNearPoint() const { return true; }
    // Whether the projectile is made only once the first cell exists.
    virtual bool NeedsFirstCell() const { return false; }

private:
    engine::Routine Walk(std::shared_ptr<AssailantEmitterRun> run);
};

// The spring balls: living neighbours first, then dead ones, then the empty cells.
class ERR_SpringBase : public ERR_CellWalk {
protected:
    bool Stop(const std::shared_ptr<EnemyUnit>& enemy, const LR_EmitterCell& emt) override;
};

class ERR_Spread_springHit4VH : public ERR_SpringBase {
protected:
    std::shared_ptr<BattleZoneGrid> NextCell(const uiFightEnemyZone& board,
                                             Vector2I p) const override;
};

class ERR_Spread_springHit4Slash : public ERR_SpringBase {
protected:
    std::shared_ptr<BattleZoneGrid> NextCell(const uiFightEnemyZone& board,
                                             Vector2I p) const override;
};

class ERR_Spread_springHitAround : public ERR_SpringBase {
public:
    eDirectionType Direct1 = eDirectionType::Mid;
    eDirectionType Direct2 = eDirectionType::Mid;

protected:
    std::shared_ptr<BattleZoneGrid> NextCell(const uiFightEnemyZone& board,
                                             Vector2I p) const override;
};

// The straight bolt: it counts cells, not hits, and stops at the board's edge.
class ERR_Spread_harm6AroundSingle : public ERR_CellWalk {
public:
    ERR_Spread_harm6AroundSingle() { mRollTimeOne = 0.4f; }

    eDirectionType mToDirect = eDirectionType::Mid;

protected:
    std::shared_ptr<BattleZoneGrid> NextCell(const uiFightEnemyZone& board,
                                             Vector2I p) const override;
    bool Stop(const std::shared_ptr<EnemyUnit>& enemy, const LR_EmitterCell& emt) override;
    bool UsesNearPoint() const override { return false; }
    bool NeedsFirstCell() const override { return true; }
};

// The same bolt, thrown by the puncture skill towards a neighbour.
class ERR_Spread_puncture2Hit4VH : public ERR_Spread_harm6AroundSingle {};
