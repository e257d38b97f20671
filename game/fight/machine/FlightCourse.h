#pragma once
// The course of one flight: the path a weapon model or an arrow follows from where it starts to
// its target, and where it is at each moment. It exists headless as time and positions; a view
// only draws the object that is put at them.
//
//   FlightCourse course = FlightCourse::Lay(*model, root, model->position(), target);
//   for (float t = 0; t < course.duration(); t += dt) model->SetPosition(course.PointAt(t));
//   course.Destroy();
//
// The rule, with d the distance from the start to the target in world units:
//   d <= 4   the slow path `_Slowspine` at 9 units a second:  duration d / 9
//   d > 4    the fast path `_Fastspine` at 13 units a second: duration d / 13
// Laying the course instantiates that path template under `root` with its origin at the start,
// turns it to look at the target, stretches it along its forward axis to (1, 1, d / 10) (a path
// template runs from z = 0 to z = 10) and, when the flight data says `_isSpineRotate`, turns it
// about that axis by PresentationRandom::Range(_RandomRage.x, _RandomRage.y) degrees (one draw:
// the turn only shows, the flight takes as long and ends at the target all the same).
//
// Position along the path at time t (seconds from the start): s = `_speedAni`(clamp01(t / T)),
// s = clamp01(t / T) without a curve, s = 1 for a course of duration 0. A flight data without
// the chosen path template writes one error line, "飞行路径缺失:" + the data's object name, and
// the course runs straight from the start to the target.
//
// The laid path is a scene object under `root`; Destroy() removes it (a Ref: nothing is left
// dangling when the root goes first).

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "framework/utils/path/CatmullRomPath.h"

class LR_FlightPath;

namespace engine {
class CurveAsset;
class Transform;
}  // namespace engine

class FlightCourse {
public:
    static constexpr float kSlowReach = 4.0f;   // units; the slow path up to here
    static constexpr float kSlowSpeed = 9.0f;   // units per second
    static constexpr float kFastSpeed = 13.0f;  // units per second

    // Whether a target `distance` units away takes the fast path.
    static bool IsFast(float distance) { return distance > kSlowReach; }
    // Seconds to fly `distance` units.
    static float FlightTime(float distance);

    static FlightCourse Lay(const LR_FlightPath& data, engine::Transform* root,
                            engine::Vector3 start, engine::Vector3 target);

    float distance() const { return distance_; }
    float duration() const { return duration_; }
    bool fast() const { return IsFast(distance_); }
    const CatmullRomPath* path() const { return path_.get(); }

    // The path position at `elapsed` seconds.
    float PositionAt(float elapsed) const;
    // The world point and the direction of travel at path position `s`.
    engine::Vector3 Point(float s) const;
    engine::Vector3 Tangent(float s) const;
    engine::Vector3 PointAt(float elapsed) const { return Point(PositionAt(elapsed)); }

    void Destroy();

private:
    engine::Ref<CatmullRomPath> path_;
    engine::Ref<engine::CurveAsset> speed_;
    engine::Vector3 start_;
    engine::Vector3 target_;
    float distance_ = 0.0f;
    float duration_ = 0.0f;
};
