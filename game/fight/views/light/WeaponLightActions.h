#pragma once
// The light that follows a flying weapon (on the weapon model's light object): its presets are
// used by position, 0 at rest, 1 in flight, 2 at the hit, 3 after the hit. The weapon cell shows
// the light before the flight, then:
//
//   WeaponLightActions* light = WeaponLightActions::Of(*model);
//   light->StartMoveToEnemy(flightSeconds);  // leg 0 -> 1 over the flight
//   light->StartHitEnemy();                  // leg 1 -> 2 over preset 2's _time, then 2 -> 3
//                                            // over preset 3's _time
//
// A preset index past the list is clamped to its last preset, so with fewer than four presets a
// leg may go from a state to itself (two presets: both hit legs hold preset 1, each for preset
// 1's _time). mFromCfg and mRunCfg are the presets of the leg being played. Each start stops the
// running routine first (a hit during the flight leg starts the hit legs at once). A light
// without presets has nothing to play: both starts do nothing.

#include <boost/describe/class.hpp>
#include <optional>
#include <vector>

#include "game/data/defs/LR_FlightPath.h"
#include "game/fight/views/light/LightActionsBase.h"

class WeaponLightActions : public LightActionsBase {
public:
    std::vector<LightActionCfg> _shakeCfgs;
    std::optional<LightActionCfg> mFromCfg;
    std::optional<LightActionCfg> mRunCfg;

    // The weapon model's light (LR_WeaponModel::mWeaponLight), or null when it has none or it is
    // not a WeaponLightActions.
    static WeaponLightActions* Of(const LR_WeaponModel& model);

    // `_time`: seconds of the weapon's flight.
    void StartMoveToEnemy(float _time);
    void StartHitEnemy();

private:
    // The preset at `index` clamped to the list; the list must not be empty.
    const LightActionCfg& Preset(int index) const;
    // The two hit legs, over presets taken when the hit starts.
    engine::Routine HitEnemy(LightActionCfg _flight, LightActionCfg _hit, LightActionCfg _after);
    // Notes the leg's presets and plays it.
    engine::Routine RunCfg(LightActionCfg _from, LightActionCfg _to, float _alllength);

    BOOST_DESCRIBE_CLASS(WeaponLightActions, (LightActionsBase), (_shakeCfgs), (), ())
};
