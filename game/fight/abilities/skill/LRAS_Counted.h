#pragma once
// The counted trigger shape that most skills share: a trigger strikes the skill's base hits plus
// the undone appends of its group, an append launch the group's undone appends; each in a fight
// routine of the member's own (Strikes).
//
//   TriggerOnce(vessel, fromAtk)   every enemy truly dead (or no board), or no origin run:
//                                  nothing; PrepareTrigger false: nothing (the group's appends
//                                  stay undone); else Strikes with n = _baseHits + the group's
//                                  undone appends (asking hands them out)
//   TriggerApend(vessel, group)    the same board guard; k = the group's undone appends; k > 0:
//                                  Strikes on the group's root run with k
//
// A routine holds the vessel and the origin run; the ability (shared by every cell of its
// definition, and gone only with it) a member's routine reaches through a Ref or not at all.

#include <boost/describe/class.hpp>
#include <memory>

#include "engine/core/Routine.h"
#include "game/fight/abilities/LRA_SkillBase.h"

class AssailantAppendGroup;
class EmitterRuleBase;
class EnemyUnit;
class LR_SkillCell;
class uiFightEnemyZone;

class LRAS_Counted : public LRA_SkillBase {
public:
    void TriggerOnce(const std::shared_ptr<Assailantvessel>& _vessel,
                     const std::shared_ptr<AssailantAtkRun>& _fromAtk) override;
    void TriggerApend(const std::shared_ptr<Assailantvessel>& _vessel,
                      const std::shared_ptr<AssailantAppendGroup>& _fromAtk) override;

    BOOST_DESCRIBE_CLASS(LRAS_Counted, (LRA_SkillBase), (), (), ())

    // Every enemy of the board truly dead (or no board).
    static bool BoardCleared();
    static uiFightEnemyZone* Board();
    // The skill definition of the vessel's cell, or null.
    static const LR_SkillCell* SkillOf(const Assailantvessel& _vessel);
    // Hands a projectile rule to the vessel, aimed at `target`, with the origin run.
    static void Throw(const std::shared_ptr<Assailantvessel>& _vessel,
                      std::shared_ptr<EmitterRuleBase> rule,
                      const std::shared_ptr<EnemyUnit>& target,
                      const std::shared_ptr<AssailantAtkRun>& _fromAtk);

protected:
    // Before a trigger counts: false drops the trigger. `group` is the trigger's, or null.
    virtual bool PrepareTrigger(const Assailantvessel& /*_vessel*/,
                                const std::shared_ptr<AssailantAtkRun>& /*_fromAtk*/,
                                AssailantAppendGroup* /*group*/) {
        return true;
    }
    // The member's routine for `_count` hits on the origin's target.
    virtual engine::Routine Strikes(std::shared_ptr<Assailantvessel> _vessel,
                                    std::shared_ptr<AssailantAtkRun> _fromAtk, int _count,
                                    bool fromApend) = 0;
};
