#pragma once
// A vector shake: a value jitters around where it started and comes back to it, as a camera's
// aim shakes when a weapon strikes.
//
//   auto shake = ShakeTween::Start([this] { return offset_; },
//                                  [this](Vector3 v) { offset_ = v; },
//                                  {.duration = 0.3f, .strength = {1, 1, 0}, .vibrato = 18});
//   shake->OnComplete([this] { offset_ = Vector3::zero; });
//   shake->Kill();  // stops where it is, no completion
//
// The shake visits round(duration × vibrato) points (at least one), evenly spaced in eased
// time, and the last is the start value again. Each point lies at start + direction × strength
// (per axis) × amplitude: the first direction is random, each next one is the opposite of the
// previous turned by a random angle of up to `randomness` degrees (0: straight back and forth,
// 180: anywhere). With fadeOut the amplitude falls linearly from 1 at the start to 0 at the
// last point; without, it stays 1 until the last. Between points the value moves in a straight
// line. The easing curve, when set, maps the elapsed fraction of the duration to the fraction
// of the path (linear without one). A shake only shows, so its directions come from the
// engine's PresentationRandom (seedable), drawn when the shake starts.
//
// Time: scaled seconds (Time::deltaTime), advanced once a frame at the routine step by a routine
// of its own, from the frame after Start. The getter is read once, at Start. On the frame the
// duration is reached the value is set to the start exactly, then the completion callback runs
// (moved out first, so it may start a new shake). Kill(false) stops at once and leaves the value
// where it is; Kill(true) sets the start value and runs the callback. A killed or completed
// shake is inactive; killing it again does nothing. PlayerLoop::Reset stops every shake (they
// run as routines).

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

namespace engine {

struct ShakeSettings {
    float duration = 1.0f;      // seconds of scaled time; usually 0.2 to 1
    Vector3 strength{1, 1, 1};  // the largest offset along each axis
    int vibrato = 10;           // direction changes per second; usually 10 to 20
    float randomness = 90.0f;   // degrees, 0 to 180
    bool fadeOut = true;
};

class ShakeTween {
public:
    static std::shared_ptr<ShakeTween> Start(std::function<Vector3()> getter,
                                             std::function<void(Vector3)> setter,
                                             ShakeSettings settings);
    ShakeTween(const ShakeTween&) = delete;
    ShakeTween& operator=(const ShakeTween&) = delete;

    void SetEase(AnimationCurve curve) { ease_ = std::move(curve); }
    void OnComplete(std::function<void()> callback) { onComplete_ = std::move(callback); }
    void Kill(bool complete = false);

    bool isActive() const { return active_; }
    float elapsed() const { return elapsed_; }
    // The offset from the start value at `fraction` (0 to 1) of the path.
    Vector3 OffsetAt(float fraction) const;

private:
    ShakeTween() = default;
    // Holds the shake while it runs, so it goes on whether or not the caller keeps it.
    static Routine Run(std::shared_ptr<ShakeTween> self);
    // Adds one frame's time; false once the shake is over.
    bool Advance(float deltaTime);
    void Complete();

    std::function<void(Vector3)> setter_;
    ShakeSettings settings_;
    std::optional<AnimationCurve> ease_;
    std::function<void()> onComplete_;
    Vector3 start_;
    std::vector<Vector3> points_;  // offsets; the last is zero
    float elapsed_ = 0.0f;
    bool active_ = true;
    Coroutine routine_;
};

}  // namespace engine
