#pragma once
// The skills that strike the enemy their triggering hit struck, one rolling projectile
// (ERR_Spread_Selfhit) per hit they own, on the counted trigger shape (LRAS_Counted.h): the
// skill template LRAS_defult, the single-target and the chance skills repeat it, each changing
// only the points marked below.
//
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
#include "engine/scene/Ref.h"
#include "game/fight/abilities/skill/LRAS_Counted.h"

class LRAS_TargetShots : public LRAS_Counted {
public:
    BOOST_DESCRIBE_CLASS(LRAS_TargetShots, (LRAS_Counted), (), (), ())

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
    engine::Routine Strikes(std::shared_ptr<Assailantvessel> _vessel,
                            std::shared_ptr<AssailantAtkRun> _fromAtk, int _count,
                            bool fromApend) override;

private:
    static engine::Routine executeTigger(engine::Ref<LRAS_TargetShots> self,
                                         std::shared_ptr<Assailantvessel> _vessel,
                                         std::shared_ptr<AssailantAtkRun> _fromAtk, int _count,
                                         int _appendMaxCount);
    static void Launch(const std::shared_ptr<Assailantvessel>& _vessel,
                       const std::shared_ptr<AssailantAtkRun>& _fromAtk,
                       const std::shared_ptr<EnemyUnit>& target, bool ignoreAppend);
};
