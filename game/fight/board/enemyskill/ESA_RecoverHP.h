#pragma once
// A healer at run time. When fighting begins its count starts at a random float in [0, 1.5];
// every frame while the owner is alive (not while it waits to revive, so a healer that died at
// 4.9 s of its count goes on from there after its revive) the count grows by the scaled frame
// time, and when it reaches _RecoverTime it goes back to 0 and a heal starts (a running heal is
// stopped first). So with _RecoverTime 5 and a start of 1.2 the first heal starts after 3.8 s of
// living time and the next 5 s after that.
//
// A heal: the owner plays its skill clip (hit reactions wait until it ends), half that clip's
// length later ("dh_jineng"; at once without the clip) one living enemy of the board is drawn,
// the healer itself among them (Random::Range over the alive list), healed through
// GameTool_Battle::RecoverHandler by _RecoverValue of its maximum hit points, and a copy of
// _hitEffect plays at its standing place and destroys itself.
//
// The heal runs on this component, not among the fight's routines: neither the owner's death
// nor a break of the board stops it, only a newer heal or the destruction of the enemy object at
// the next reset.

#include <boost/describe/class.hpp>

#include "engine/core/Routine.h"
#include "engine/scene/Ref.h"
#include "framework/utils/effect/EffectPlayTraySingle.h"
#include "game/fight/board/enemyskill/ESA_EventBase.h"

class ESA_RecoverHP : public ESA_EventBase {
public:
    float _RecoverValue = 0.0f;
    float _RecoverTime = 0.0f;
    engine::Ref<EffectPlayTraySingle> _hitEffect;
    float mRunTime = 0.0f;
    engine::Coroutine mCorountine;

    void StartFight() override;

    // The largest count a fight starts from, seconds.
    static constexpr float kStartSpread = 1.5f;

protected:
    void Update() override;

private:
    engine::Routine RecoverRoutine();

    BOOST_DESCRIBE_CLASS(ESA_RecoverHP, (ESA_EventBase), (_RecoverValue, _RecoverTime, _hitEffect),
                         (), ())
};
