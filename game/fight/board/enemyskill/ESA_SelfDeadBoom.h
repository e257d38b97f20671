#pragma once
// A blaster at run time. At every death of the owner (also one it will come back from) a
// running blast is stopped and a new one starts on this component: 0.15 s later a copy of _eft
// plays at the owner's standing place and destroys itself when done; 0.25 s after that every
// enemy of the eight cells around the owner (GetEnemyRoundFor8: a corner cell has three) that is
// alive at that moment is hit through GameTool_Battle::ExcuteEnemyAtkHandler with _Value × the
// owner's maximum hit points (its own hit test against avoidance and the armour reduction).
// A neighbour brought to 0 dies like any other, and a blasting neighbour then blasts in turn; a
// neighbour already dead, or killed by an earlier hit of the same round, is passed over, so one
// death is never raised twice.
//
// Like the heal, the blast is not among the fight's routines: a break does not stop it, and the
// fight loop's state guard makes a blast that lands after the board ended settle nothing.

#include <boost/describe/class.hpp>

#include "engine/core/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/fight/board/enemyskill/ESA_EventBase.h"

class ESA_SelfDeadBoom : public ESA_EventBase {
public:
    float _Value = 0.0f;
    engine::Ref<engine::GameObject> _eft;
    engine::Coroutine mCorountine;

    void UnitDead() override;

    // Seconds from the death to the effect, and from the effect to the hits.
    static constexpr float kEffectDelay = 0.15f;
    static constexpr float kHitDelay = 0.25f;

protected:
private:
    engine::Routine BoomRoutine();

    BOOST_DESCRIBE_CLASS(ESA_SelfDeadBoom, (ESA_EventBase), (_Value, _eft), (), ())
};
