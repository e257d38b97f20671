#pragma once
// Shakes and timed value runs: routines that advance on the engine's unscaled frame delta, so
// they keep running while the game's time is scaled or paused.
//
//   ToolMotion::shakeAbs(camera, 1.0f, {1, 0, 0}, 0.5f, 10.0f, std::nullopt);
//   ToolMotion::fromTo(0, 10, [](float v) { ... }, 1.0f, std::nullopt, onEnd, 0.5f, onStart);
//
// A shake jitters a transform's local position around its rest position (its local position at
// the shake's first step): at its first step and then once every 1 / shakePerSec seconds it
// moves to rest + a random direction (each axis drawn in [-shakeVec, shakeVec], normalised; a
// zero draw gives no offset) times (1 - f) * len, f being the elapsed fraction of the duration,
// or the curve's value at it. When the duration has passed the transform is put back on rest. A
// shake with shakePerSec 0 shakes once and holds that offset until its end.
//
// shakeAbs registers the shake under the transform's instance identity: a second shakeAbs on
// the same transform stops the first where it stands (the displaced position becomes the new
// shake's rest, where the object then ends). A shake whose transform is destroyed ends quietly
// and frees its key.
//
// A value run waits `delay` seconds, runs its start action, waits one frame, then reports
// from + (to - from) * clamp(t, 0, 1) every frame, t being elapsed / duration (or the curve's
// value at it), and finally the value for t = 1, then runs its end action. A duration of 0 or
// less reports the end value one frame after the start action.
//
// The started forms run on the routine host (MMonoCommon); without one they start nothing, with
// the error line "ToolMotion: no routine host to run on". Curves, callbacks and actions may be
// empty. Main thread only.

#include <functional>
#include <optional>

#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"

struct ToolMotion {
    using Curve = std::optional<engine::AnimationCurve>;

    // Durations in seconds of unscaled time (usually well under 1); len in local units;
    // shakePerSec in shakes per second (usually about 10).
    static void shakeAbs(engine::Transform* trans, float duration, engine::Vector3 shakeVec,
                         float len, float shakePerSec, Curve curve);
    // The registered shake under `id`, not started.
    static engine::Routine coShakeAbs(int id, engine::Transform* trans, float duration,
                                      engine::Vector3 shakeVec, float len, float shakePerSec,
                                      Curve curve);
    // The shake without registration, not started.
    static engine::Routine doShake(engine::Transform* trans, float duration,
                                   engine::Vector3 shakeVec, float len, float shakePerSec,
                                   Curve curve);
    // Whether a registered shake runs under that transform's identity.
    static bool isShaking(const engine::Transform* trans);

    // Started on the routine host, and returned.
    static engine::Routine fromTo(float from, float to, std::function<void(float)> onChange,
                                  float duration, Curve curve, std::function<void()> onEnd,
                                  float delay, std::function<void()> onstart);
    // Not started.
    static engine::Routine fromTo_raw(float from, float to, std::function<void(float)> onChange,
                                      float duration, Curve curve, std::function<void()> onEnd,
                                      float delay);
    static engine::Routine coFromTo(float from, float to, std::function<void(float)> onChange,
                                    float duration, Curve curve, std::function<void()> onEnd,
                                    float delay, std::function<void()> onStart);
};
