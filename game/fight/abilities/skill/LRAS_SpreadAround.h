#pragma once
// The seventeen spread skills whose pattern is fixed around the target T (the origin run's):
// they choose cells and directions and hand projectile rules over; the flights and the hits are
// the rules' (attack/projectile). Two shapes:
//   counted (LRAS_Counted.h): a routine of n steps; a step that strikes throws one rule and
//     waits (0.1 s, 0.2 s for the empty-cell shot); a step with nothing to strike goes on at once;
//   single rule: the trigger throws one rule, which counts the base hits and the undone appends
//     itself; an append launch does nothing.
//
//   member                              shape    each step / the rule
//   LRAS_Spread_puncture2HitFor<Dir>    counted  C = T's cell one step in Dir, computed once; C
//     (Left, Right, Up, Down, LeftUp,            on the board: ERR_Spread_harm6AroundSingle
//     LeftDown, RightUp, RightDown)              towards Dir (neither T's life nor C's enemy
//                                                tested)
//   LRAS_Spread_punctureHit8Around      single   ERR_Spread_puncture2Hit4VH towards the first of
//                                                the shuffled orthogonal neighbour enemies (dead
//                                                too), else GetRandomDirect within 6 x 6
//   LRAS_Spread_springHit4VH, ...4Slash single   the spring ball of the same name
//   LRAS_Spread_springHitLeftRight, ...UpDown, ...LeftUp (LeftUp, RightDown),
//     ...RightUp (RightUp, LeftDown)    single   ERR_Spread_springHitAround with the two
//   LRAS_Spread_diectStrike4VH          counted  T alive: ERR_Spread_diectStrike4VH
//   LRAS_Spread_emptyPos4Shoot          counted  L = FilterDirectHasEnemy(T's empty orthogonal
//                                                cells) once (empty: the routine ends); T alive:
//                                                ERR_Spread_emptyPos4Shoot through a random cell
//                                                of L, then 0.2 s
//
// FilterDirectHasEnemy(cells, p): for each cell E, the walk from E away from p (GetEnemyDirect
// from p to E) of at most 6 steps stops at the edge or at the first cell holding an enemy; that
// cell is kept when its first enemy is alive. The kept cells, or the input when none is kept.

#include <boost/describe/class.hpp>
#include <memory>

#include "framework/core/values/Vector2I.h"
#include "framework/utils/tool/eDirectionType.h"
#include "game/fight/abilities/skill/LRAS_Counted.h"
#include "game/fight/board/BattleZoneGrid.h"

// ---- Counted -----------------------------------------------------------------------------------

class LRAS_Spread_puncture2HitFor : public LRAS_Counted {
public:
    BOOST_DESCRIBE_CLASS(LRAS_Spread_puncture2HitFor, (LRAS_Counted), (), (), ())

protected:
    virtual eDirectionType Direction() const = 0;
    engine::Routine Strikes(std::shared_ptr<Assailantvessel> _vessel,
                            std::shared_ptr<AssailantAtkRun> _fromAtk, int _count,
                            bool fromApend) override;
};

#define CF_LRAS_PUNCTURE(Name, Dir)                                               \
    class Name : public LRAS_Spread_puncture2HitFor {                             \
    public:                                                                       \
        BOOST_DESCRIBE_CLASS(Name, (LRAS_Spread_puncture2HitFor), (), (), ())     \
                                                                                  \
    protected:                                                                    \
        eDirectionType Direction() const override { return eDirectionType::Dir; } \
    };
CF_LRAS_PUNCTURE(LRAS_Spread_puncture2HitForLeft, Left)
CF_LRAS_PUNCTURE(LRAS_Spread_puncture2HitForRight, Right)
CF_LRAS_PUNCTURE(LRAS_Spread_puncture2HitForUp, Up)
CF_LRAS_PUNCTURE(LRAS_Spread_puncture2HitForDown, Down)
CF_LRAS_PUNCTURE(LRAS_Spread_puncture2HitForLeftUp, LeftUp)
CF_LRAS_PUNCTURE(LRAS_Spread_puncture2HitForLeftDown, LeftDown)
CF_LRAS_PUNCTURE(LRAS_Spread_puncture2HitForRightUp, RightUp)
CF_LRAS_PUNCTURE(LRAS_Spread_puncture2HitForRightDown, RightDown)
#undef CF_LRAS_PUNCTURE

class LRAS_Spread_diectStrike4VH : public LRAS_Counted {
public:
    BOOST_DESCRIBE_CLASS(LRAS_Spread_diectStrike4VH, (LRAS_Counted), (), (), ())

protected:
    engine::Routine Strikes(std::shared_ptr<Assailantvessel> _vessel,
                            std::shared_ptr<AssailantAtkRun> _fromAtk, int _count,
                            bool fromApend) override;
};

class LRAS_Spread_emptyPos4Shoot : public LRAS_Counted {
public:
    static ZoneGridList FilterDirectHasEnemy(const ZoneGridList& cells, Vector2I _pos);

    BOOST_DESCRIBE_CLASS(LRAS_Spread_emptyPos4Shoot, (LRAS_Counted), (), (), ())

protected:
    engine::Routine Strikes(std::shared_ptr<Assailantvessel> _vessel,
                            std::shared_ptr<AssailantAtkRun> _fromAtk, int _count,
                            bool fromApend) override;
};

// ---- Single rule -------------------------------------------------------------------------------

class LRAS_SpreadOneRule : public LRA_SkillBase {
public:
    void TriggerOnce(const std::shared_ptr<Assailantvessel>& _vessel,
                     const std::shared_ptr<AssailantAtkRun>& _fromAtk) override;

    BOOST_DESCRIBE_CLASS(LRAS_SpreadOneRule, (LRA_SkillBase), (), (), ())

protected:
    // The member's rule aimed at T on the board.
    virtual std::shared_ptr<EmitterRuleBase> MakeRule(const std::shared_ptr<EnemyUnit>& T,
                                                      const uiFightEnemyZone& board) const = 0;
};

#define CF_LRAS_ONE_RULE(Name)                                                                   \
    class Name : public LRAS_SpreadOneRule {                                                     \
    public:                                                                                      \
        BOOST_DESCRIBE_CLASS(Name, (LRAS_SpreadOneRule), (), (), ())                             \
                                                                                                 \
    protected:                                                                                   \
        std::shared_ptr<EmitterRuleBase> MakeRule(const std::shared_ptr<EnemyUnit>& T,           \
                                                  const uiFightEnemyZone& board) const override; \
    };
CF_LRAS_ONE_RULE(LRAS_Spread_punctureHit8Around)
CF_LRAS_ONE_RULE(LRAS_Spread_springHit4VH)
CF_LRAS_ONE_RULE(LRAS_Spread_springHit4Slash)
#undef CF_LRAS_ONE_RULE

// The bounces between two directions.
class LRAS_SpreadBounce : public LRAS_SpreadOneRule {
public:
    BOOST_DESCRIBE_CLASS(LRAS_SpreadBounce, (LRAS_SpreadOneRule), (), (), ())

protected:
    virtual eDirectionType Direct1() const = 0;
    virtual eDirectionType Direct2() const = 0;
    std::shared_ptr<EmitterRuleBase> MakeRule(const std::shared_ptr<EnemyUnit>& T,
                                              const uiFightEnemyZone& board) const override;
};

#define CF_LRAS_BOUNCE(Name, First, Second)                                        \
    class Name : public LRAS_SpreadBounce {                                        \
    public:                                                                        \
        BOOST_DESCRIBE_CLASS(Name, (LRAS_SpreadBounce), (), (), ())                \
                                                                                   \
    protected:                                                                     \
        eDirectionType Direct1() const override { return eDirectionType::First; }  \
        eDirectionType Direct2() const override { return eDirectionType::Second; } \
    };
CF_LRAS_BOUNCE(LRAS_Spread_springHitLeftRight, Left, Right)
CF_LRAS_BOUNCE(LRAS_Spread_springHitUpDown, Up, Down)
CF_LRAS_BOUNCE(LRAS_Spread_springHitLeftUp, LeftUp, RightDown)
CF_LRAS_BOUNCE(LRAS_Spread_springHitRightUp, RightUp, LeftDown)
#undef CF_LRAS_BOUNCE
