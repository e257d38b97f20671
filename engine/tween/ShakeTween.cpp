/*
 * Moves a value along a jagged path around its start and back. Start draws the whole path into
 * points_ and launches Run, which calls Advance once a frame; Advance turns the elapsed time into
 * a fraction, and OffsetAt turns that into an offset for the setter. Complete and Kill end the
 * shake by clearing active_, which is not set again, so a shake runs once.
 */
#include "engine/tween/ShakeTween.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace engine {
namespace {

// The previous direction reversed, then turned about a random axis across it.
Vector3 NextDirection(Vector3 previous, float randomness) {
    const float angle = PresentationRandom::Range(0.0f, Mathf::Clamp(randomness, 0.0f, 180.0f));
    // The cross product is at right angles to the previous direction, so the angle is the full
    // turn away from straight back. With randomness 90 the next direction never leans towards the
    // previous one.
    Vector3 axis = Vector3::Cross(previous, PresentationRandom::onUnitSphere()).normalized();
    if (axis == Vector3::zero) axis = Vector3::Cross(previous, Vector3::up).normalized();
    return Quaternion::AngleAxis(angle, axis) * -previous;
}

}  // namespace

std::shared_ptr<ShakeTween> ShakeTween::Start(std::function<Vector3()> getter,
                                              std::function<void(Vector3)> setter,
                                              ShakeSettings settings) {
    // The constructor is private, out of reach of std::make_shared.
    auto shake = std::shared_ptr<ShakeTween>(new ShakeTween());
    shake->setter_ = std::move(setter);
    shake->settings_ = settings;
    shake->start_ = getter ? getter() : Vector3::zero;
    // A negative duration counts as zero, which leaves one point. With duration 0.3 and vibrato 18
    // the product is 5.4, so 5 points.
    const int count = Mathf::Max(1, Mathf::RoundToInt(Mathf::Max(settings.duration, 0.0f) *
                                                      static_cast<float>(settings.vibrato)));
    Vector3 direction = PresentationRandom::onUnitSphere();
    // Fills all points but the last. For 5 points with fadeOut the amplitudes are 1, 0.8, 0.6 and
    // 0.4, and the closing zero follows.
    for (int i = 0; i + 1 < count; ++i) {
        if (i > 0) direction = NextDirection(direction, settings.randomness);
        const float amplitude =
            settings.fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count) : 1.0f;
        shake->points_.push_back(Vector3::Scale(direction, settings.strength) * amplitude);
    }
    shake->points_.push_back(Vector3::zero);
    shake->routine_ = RoutineScheduler::Start(Run(shake));
    return shake;
}

Routine ShakeTween::Run(std::shared_ptr<ShakeTween> self) {
    // Leaves the caller time to set the ease and the callback on the shake that Start returns.
    co_await NextFrame{};
    while (self->Advance(Time::deltaTime())) co_await NextFrame{};
}

Vector3 ShakeTween::OffsetAt(float fraction) const {
    // Point k is reached at fraction (k + 1) / count, from zero before the first.
    const float count = static_cast<float>(points_.size());
    // An easing curve may leave the range 0 to 1; the clamp holds the value at the ends of the
    // path then.
    const float at = Mathf::Clamp01(fraction) * count;
    // At fraction 1 the floor equals the number of points, one past the end. With 5 points,
    // fraction 0.5 gives 2.5: halfway from points_[1] to points_[2].
    const int next = Mathf::Min(static_cast<int>(points_.size()) - 1, Mathf::FloorToInt(at));
    const Vector3 from = next == 0 ? Vector3::zero : points_[static_cast<std::size_t>(next - 1)];
    return Vector3::Lerp(from, points_[static_cast<std::size_t>(next)],
                         at - static_cast<float>(next));
}

bool ShakeTween::Advance(float deltaTime) {
    if (!active_) return false;
    elapsed_ += deltaTime;
    const float duration = settings_.duration;
    // Tested before the division, so a zero duration never divides.
    if (elapsed_ >= duration) {
        Complete();
        return false;
    }
    const float linear = elapsed_ / duration;
    const float eased = ease_ ? ease_->Evaluate(linear) : linear;
    if (setter_) setter_(start_ + OffsetAt(eased));
    return true;
}

void ShakeTween::Complete() {
    // Cleared before the setter and the callback run, so a Kill from either returns at once.
    active_ = false;
    if (setter_) setter_(start_);
    auto callback = std::move(onComplete_);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
    onComplete_ = nullptr;
    if (callback) callback();
}

void ShakeTween::Kill(bool complete) {
    if (!active_) return;
    RoutineScheduler::Stop(routine_);
    if (complete) {
        Complete();
    } else {
        active_ = false;
    }
}

}  // namespace engine
