/*
 * Turns preset positions into the light's flight and hit routines. Both starts go through Play,
 * and their legs through RunCfg, which records the presets before RunLeg moves the light.
 */
#include "game/fight/views/light/WeaponLightActions.h"

#include <algorithm>

#include "engine/reflect/Reflect.h"

CF_REFLECT(WeaponLightActions);

WeaponLightActions* WeaponLightActions::Of(const LR_WeaponModel& model) {
    return model.mWeaponLight.As<WeaponLightActions>().get();
}

const LightActionCfg& WeaponLightActions::Preset(int index) const {
    // With two presets, index 3 becomes 1. An empty list would give an upper bound of -1, below
    // the lower one, so callers check for that first.
    const int last = static_cast<int>(_shakeCfgs.size()) - 1;
    return _shakeCfgs[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

void WeaponLightActions::StartMoveToEnemy(float _time) {
    if (_shakeCfgs.empty()) return;
    Play(RunCfg(Preset(0), Preset(1), _time));
}

void WeaponLightActions::StartHitEnemy() {
    if (_shakeCfgs.empty()) return;
    Play(HitEnemy(Preset(1), Preset(2), Preset(3)));
}

engine::Routine WeaponLightActions::HitEnemy(LightActionCfg _flight, LightActionCfg _hit,
                                             LightActionCfg _after) {
    const float hitTime = _hit._time;
    // _hit is copied here because the second leg starts from it; its time was read beforehand.
    co_await RunCfg(std::move(_flight), _hit, hitTime);
    const float afterTime = _after._time;
    co_await RunCfg(std::move(_hit), std::move(_after), afterTime);
}

engine::Routine WeaponLightActions::RunCfg(LightActionCfg _from, LightActionCfg _to,
                                           float _alllength) {
    mFromCfg = _from;
    mRunCfg = _to;
    co_await RunLeg(std::move(_from), std::move(_to), _alllength);
}
