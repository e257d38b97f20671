#pragma once
// The counted shape of the skills that strike the enemy their triggering hit struck, one
// projectile (ERR_Spread_Selfhit) per hit they own: the skill template LRAS_defult and the
// single-target skills repeat it, each changing only the points marked below.
//
//   TriggerOnce(vessel, fromAtk)   every enemy truly dead: nothing; else the shots routine with
//                                  n = the skill's _baseHits + the undone appends of the
//                                  trigger's group (asking hands them out)
//   TriggerApend(vessel, group)    the same guard; k = the group's undone appends; k > 0: the
//                                  shots routine on the group's root run with k
//   executeTigger(vessel, from, count)   a fight routine; per index i < count, T = the
//                                  origin's target read anew: T alive: a projectile at T, then
//                                  ShotPause(); T not alive: the next index at once
//
// Points of difference: ShotPause (0.1 s), ChainingShots (how many launches of a routine may
// chain on; the rest ignore appends), SecondShot (an extra projectile 0.04 s after the pause,
// at T without a check, and another pause). The routine holds the vessel and the origin run;
// the ability (shared by every cell of its definition) it holds weakly.

#include <boost/describe/class.hpp>
#include <climits>
#include <memory>

#include "engine/core/Routine.h"
#include "game/fight/abilities/LRA_SkillBase.h"

class EnemyUnit;
class LR_SkillCell;

class LRAS_TargetShots : public LRA_SkillBase {
public:
    void TriggerOnce(const std::shared_ptr<Assailantvessel>& _vessel,
                     const std::shared_ptr<AssailantAtkRun>& _fromAtk) override;
    void TriggerApend(const std::shared_ptr<Assailantvessel>& _vessel,
                      const std::shared_ptr<AssailantAppendGroup>& _fromAtk) override;

    BOOST_DESCRIBE_CLASS(LRAS_TargetShots, (LRA_SkillBase), (), (), ())

protected:
    // Seconds after each launch.
    virtual float ShotPause() const { return 0.1f; }
    // The launches of one routine that may chain on; those after them ignore appends.
    // `count` is the routine's count; `fromApend` tells the append launch from the trigger's.
    virtual int ChainingShots(int /*count*/, bool /*fromApend*/) const { return INT_MAX; }
    // Whether T, just shot at, gets a second projectile.
    virtual bool SecondShot(const EnemyUnit& /*T*/, const LR_SkillCell& /*skill*/) const {
        return false;
    }
    // Every enemy of the board truly dead (or no board).
    static bool BoardCleared();
    // The skill definition of the vessel's cell, or null.
    static const LR_SkillCell* SkillOf(const Assailantvessel& _vessel);

private:
    void StartShots(const std::shared_ptr<Assailantvessel>& _vessel,
                    const std::shared_ptr<AssailantAtkRun>& _fromAtk, int _count, bool fromApend);
    static engine::Routine executeTigger(engine::Ref<LRAS_TargetShots> self,
                                         std::shared_ptr<Assailantvessel> _vessel,
                                         std::shared_ptr<AssailantAtkRun> _fromAtk, int _count,
                                         int _appendMaxCount);
    static void Launch(const std::shared_ptr<Assailantvessel>& _vessel,
                       const std::shared_ptr<AssailantAtkRun>& _fromAtk,
                       const std::shared_ptr<EnemyUnit>& target, bool ignoreAppend);
};
