#pragma once
// What both light players share: the light on their own object, the routine being played, and
// one leg from a state to another.
//
// SetLightData(from, to, k): colour, range and intensity lerp from `from` to `to` by k, and so
// does the light's local position; k is clamped to 0 to 1.
// RunCfg(from, to, T): t = 0; while t < T: apply (from, to, t / T), wait one frame, t += the
// frame's scaled delta; then apply (from, to, 1). With T <= 0 only the final state is applied.
// So a leg of T = 0.5 s at 64 frames a second applies 32 states, then the exact target.
//
// The routines run on the light's own component (they stop when its object is hidden). A new
// start stops the running routine first; the new leg starts from the preset values, not from
// where the light is. Without a light on the object the legs run and change nothing.

#include <boost/describe/class.hpp>

#include "engine/core/Routine.h"
#include "engine/render/Light.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "game/fight/views/light/LightActionCfg.h"

class LightActionsBase : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Light> mCurrentLight;
    engine::Coroutine mRunCoroutine;

    void SetLightData(const LightActionCfg& _from, const LightActionCfg& _to, float _lerp);

protected:
    void Awake() override;
    // The leg; the presets are copied so the routine never reads a list that changed.
    engine::Routine RunLeg(LightActionCfg _from, LightActionCfg _to, float _alllength);
    // Stops the running routine, then starts `routine` as the running one.
    void Play(engine::Routine routine);

    BOOST_DESCRIBE_CLASS(LightActionsBase, (engine::MonoBehaviour), (), (), ())
};
