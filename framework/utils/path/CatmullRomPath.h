#pragma once
// A smooth path through points, as a component: the flight paths of weapons and arrows are
// templates carrying one. The path is a Catmull-Rom spline through mPoints (in the object's local
// space) with each end extended by mirroring its neighbour, and closed when its first and last
// points meet (EaseTween's path helpers). Instantiated, turned and scaled like any object, it is
// read in world space:
//
//   const CatmullRomPath* path = copy->GetComponent<CatmullRomPath>();
//   model->SetPosition(path->GetPoint(s));            // s in [0, 1], 0 the first point
//   model->SetRotation(Quaternion::LookRotation(path->GetTangent(s)));
//
// The position is split evenly among the segments between consecutive points (not by length).
// A position outside [0, 1] is clamped. A path of fewer than two points has no shape: GetPoint
// gives the object's position and GetTangent its forward axis, each after one error line.

#include <boost/describe/class.hpp>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/MonoBehaviour.h"

class CatmullRomPath : public engine::MonoBehaviour {
public:
    std::vector<engine::Vector3> mPoints;  // local space, in path order

    // The world point at `position`.
    engine::Vector3 GetPoint(float position) const;
    // The world direction of travel at `position`, of length 1 (the forward axis where the path
    // stands still).
    engine::Vector3 GetTangent(float position) const;

    BOOST_DESCRIBE_CLASS(CatmullRomPath, (engine::MonoBehaviour), (mPoints), (), ())

private:
    // The control points (mPoints with the extra end points); empty after the error line.
    std::vector<engine::Vector3> ControlPoints() const;
};
