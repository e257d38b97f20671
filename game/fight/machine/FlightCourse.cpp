/*
 * Lays a flight course between two points and tells where on it a flight is after a given time.
 * Lay fixes the distance, the duration and the path copy; PositionAt turns elapsed time into the
 * path position that Point and Tangent take.
 */
#include "game/fight/machine/FlightCourse.h"

#include "engine/anim/CurveAsset.h"
#include "engine/core/Random.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/data/defs/LR_FlightPath.h"

using engine::Mathf;
using engine::Vector3;

// 3 units at the slow 9 per second take about 0.33 s; 6.5 units at the fast 13 take 0.5 s.
float FlightCourse::FlightTime(float distance) {
    return distance / (IsFast(distance) ? kFastSpeed : kSlowSpeed);
}

FlightCourse FlightCourse::Lay(const LR_FlightPath& data, engine::Transform* root, Vector3 start,
                               Vector3 target) {
    FlightCourse course;
    course.start_ = start;
    course.target_ = target;
    course.distance_ = Vector3::Distance(start, target);
    course.duration_ = FlightTime(course.distance_);
    course.speed_ = data._speedAni;
    const CatmullRomPath* proto = (course.fast() ? data._Fastspine : data._Slowspine).get();
    // The duration is already set, so without a path the flight still runs, along the straight
    // line.
    if (!proto) {
        engine::Debug::LogError("飞行路径缺失:" + data.gameObject()->name());
        return course;
    }
    CatmullRomPath* path = engine::Object::Instantiate(proto, root);
    engine::Transform* turn = path->transform();
    turn->SetPosition(start);
    turn->LookAt(target);
    // Stretches the path along its own z, scaled for a length of 10: a distance of 5 gives 0.5.
    turn->SetLocalScale({1.0f, 1.0f, course.distance_ / 10.0f});
    if (data._isSpineRotate) {
        turn->Rotate({0.0f, 0.0f,
                      engine::PresentationRandom::Range(data._RandomRage.x, data._RandomRage.y)});
    }
    course.path_ = path;
    return course;
}

float FlightCourse::PositionAt(float elapsed) const {
    // Avoids dividing by zero and puts a course of no length at its end.
    if (duration_ <= 0.0f) return 1.0f;
    const float progress = Mathf::Clamp01(elapsed / duration_);
    return speed_ ? speed_->Evaluate(progress) : progress;
}

Vector3 FlightCourse::Point(float s) const {
    if (path_) return path_->GetPoint(s);
    // Unclamped, so a speed curve that rises above 1 carries the point past the target.
    return Vector3::LerpUnclamped(start_, target_, s);
}

Vector3 FlightCourse::Tangent(float s) const {
    if (path_) return path_->GetTangent(s);
    return (target_ - start_).normalized();
}

void FlightCourse::Destroy() {
    if (path_) engine::Object::Destroy(path_->gameObject());
    path_ = nullptr;
}
