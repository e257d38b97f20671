#pragma once
// The twelve spread skills that strike enemies other than the target T (the origin run's),
// chosen at random, on the counted shape (LRAS_Counted.h). Each routine ends at once on a
// cleared board; every wait is 0.1 s; a random member is one Ex_ArrayList::randGet, a shuffle
// ToolCore::RandomArrayList.
//
//   member                            each of the n steps
//   LRAS_Spread_randHit8Around        R = the enemies of the 8 cells around T (afresh; empty:
//                                     end); a random living one, else a random one of R:
//                                     ERR_Spread_randHit8Around from T, wait
//   LRAS_Spread_randSameHorizHit,     L = the living enemies of T's row (column), once, T among
//   ...randSameVerticalHit            them; L empty: end; a random E of L: ERR_Spread_jumpHit
//                                     from T, wait, E out of L (no enemy twice)
//   LRAS_Spread_assist2HitFor<Side>   L = the enemies of the three cells of that side (afresh;
//     (Down, Left, Right, Up)         empty: end); a random E: ERR_Spread_jumpHit from T, wait
//   LRAS_Spread_globalRandFarHit      of the first n of a shuffled alive list, the first at a
//                                     column or row distance of 2 or more from T: one jump hit,
//                                     one wait, the end (at most one hit)
//   LRAS_Spread_globalRandForFire     H = the first living of a shuffled alive list: one
//                                     ARS_Template_NormalHit at once, then one a step (H's life
//                                     not tested again), each with a wait; no H: nothing
//   LRAS_Spread_globalRandForIce      a fresh shuffle's first living enemy takes a normal hit;
//                                     the step waits either way
//   LRAS_Spread_globalRandForLight    H as for fire takes a normal hit at once (no H: end); each
//                                     step a random enemy (dead too) of the 8 cells around H
//                                     (none: end) takes one, wait
//   LRAS_Spread_globalRandForphysics  a fresh shuffle (empty: end); its first, when alive: a
//                                     jump hit from T, wait; else the next step at once
// The row and column skills describe themselves with {0} and {1} both the hits.

#include <boost/describe/class.hpp>
#include <string>

#include "framework/core/values/Vector2I.h"
#include "game/fight/abilities/skill/LRAS_Counted.h"
#include "game/fight/board/enemy/EnemyUnit.h"

#define CF_LRAS_RANDOM(Name, Base, ...)                                                \
    class Name : public Base {                                                         \
    public:                                                                            \
        __VA_ARGS__                                                                    \
        BOOST_DESCRIBE_CLASS(Name, (Base), (), (), ())                                 \
                                                                                       \
    protected:                                                                         \
        engine::Routine Strikes(std::shared_ptr<Assailantvessel> _vessel,              \
                                std::shared_ptr<AssailantAtkRun> _fromAtk, int _count, \
                                bool fromApend) override;                              \
    };
#define CF_LRAS_TWICE_DESC \
    std::string GetDesc(const LR_SkillCell& skill, float append) const override;

CF_LRAS_RANDOM(LRAS_Spread_randHit8Around, LRAS_Counted)
CF_LRAS_RANDOM(LRAS_Spread_randSameHorizHit, LRAS_Counted, CF_LRAS_TWICE_DESC)
CF_LRAS_RANDOM(LRAS_Spread_randSameVerticalHit, LRAS_Counted, CF_LRAS_TWICE_DESC)
CF_LRAS_RANDOM(LRAS_Spread_globalRandFarHit, LRAS_Counted,
               static bool isTargetAround(Vector2I _from, Vector2I _to);)
CF_LRAS_RANDOM(LRAS_Spread_globalRandForFire, LRAS_Counted)
CF_LRAS_RANDOM(LRAS_Spread_globalRandForIce, LRAS_Counted)
CF_LRAS_RANDOM(LRAS_Spread_globalRandForLight, LRAS_Counted)
CF_LRAS_RANDOM(LRAS_Spread_globalRandForphysics, LRAS_Counted)

#undef CF_LRAS_RANDOM
#undef CF_LRAS_TWICE_DESC

class LRAS_Spread_assist2HitFor : public LRAS_Counted {
public:
    BOOST_DESCRIBE_CLASS(LRAS_Spread_assist2HitFor, (LRAS_Counted), (), (), ())

protected:
    // The enemies of the side's three cells around p.
    virtual EnemyUnits Side(const uiFightEnemyZone& board, Vector2I p) const = 0;
    engine::Routine Strikes(std::shared_ptr<Assailantvessel> _vessel,
                            std::shared_ptr<AssailantAtkRun> _fromAtk, int _count,
                            bool fromApend) override;
};

#define CF_LRAS_SIDE(Name)                                                         \
    class Name : public LRAS_Spread_assist2HitFor {                                \
    public:                                                                        \
        BOOST_DESCRIBE_CLASS(Name, (LRAS_Spread_assist2HitFor), (), (), ())        \
                                                                                   \
    protected:                                                                     \
        EnemyUnits Side(const uiFightEnemyZone& board, Vector2I p) const override; \
    };
CF_LRAS_SIDE(LRAS_Spread_assist2HitForDown)
CF_LRAS_SIDE(LRAS_Spread_assist2HitForLeft)
CF_LRAS_SIDE(LRAS_Spread_assist2HitForRight)
CF_LRAS_SIDE(LRAS_Spread_assist2HitForUp)
#undef CF_LRAS_SIDE
