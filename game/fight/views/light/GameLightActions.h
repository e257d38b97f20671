#pragma once
// The preset player of a scene light, played by name: StartToRun(key) eases the light from its
// resting state (the first preset, mBaseCfg) to the preset with that key over that preset's
// _time, then back to rest over the resting preset's _time. Nothing in the game calls it; it is
// there for animation events and tooling.
//
// A key that no preset carries replays the preset played last (mRunCfg stays). With no preset
// at all, or before any preset was played with a key that none carries, there is nothing to
// play and the call does nothing.

#include <boost/describe/class.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/fight/views/light/LightActionsBase.h"

class GameLightActions : public LightActionsBase {
public:
    std::vector<LightActionCfg> _shakeCfgs;
    std::optional<LightActionCfg> mBaseCfg;
    std::optional<LightActionCfg> mRunCfg;

    void StartToRun(const std::string& _name);

protected:
    void Awake() override;

private:
    // The outward leg (_isFrm) and then, as the new running routine, the return leg.
    engine::Routine RunCfg(LightActionCfg _from, LightActionCfg _to, float _alllength, bool _isFrm);

    BOOST_DESCRIBE_CLASS(GameLightActions, (LightActionsBase), (_shakeCfgs), (), ())
};
