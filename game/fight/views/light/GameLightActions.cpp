/*
 * Plays a light preset found by key, then starts the way back as a routine of its own. StartToRun
 * relies on Awake having taken the first preset as the resting state.
 */
#include "game/fight/views/light/GameLightActions.h"

#include <algorithm>

#include "engine/reflect/Reflect.h"

CF_REFLECT(GameLightActions);

void GameLightActions::Awake() {
    LightActionsBase::Awake();
    if (!_shakeCfgs.empty()) mBaseCfg = _shakeCfgs.front();
}

void GameLightActions::StartToRun(const std::string& _name) {
    const auto found = std::find_if(_shakeCfgs.begin(), _shakeCfgs.end(),
                                    [&](const LightActionCfg& cfg) { return cfg._key == _name; });
    if (found != _shakeCfgs.end()) mRunCfg = *found;
    if (!mBaseCfg || !mRunCfg) return;
    Play(RunCfg(*mBaseCfg, *mRunCfg, mRunCfg->_time, true));
}

engine::Routine GameLightActions::RunCfg(LightActionCfg _from, LightActionCfg _to, float _alllength,
                                         bool _isFrm) {
    co_await RunLeg(_from, _to, _alllength);
    if (!_isFrm) co_return;
    // Read first because _from is moved from in the next call.
    const float back = _from._time;
    // Storing the return leg lets a later Play stop it; passing false ends the chain there.
    mRunCoroutine = StartCoroutine(RunCfg(std::move(_to), std::move(_from), back, false));
}
