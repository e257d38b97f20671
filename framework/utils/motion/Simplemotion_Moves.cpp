/*
 * Gives the curve-driven motions their last step: writing the current value to a transform or to a
 * camera's orthographic size. The list and arc motions supply little more than SetValue here,
 * while stepping, progress and completion stay in their bases. The position moves add a Create
 * that reads where the object is and goes on through the list form. The camera motion holds two
 * floats instead of a list, so it has its own start, update and reset.
 */
#include "framework/utils/motion/Simplemotion_Moves.h"

#include <utility>

#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "framework/core/ex/Ex.h"

using engine::GameObject;
using engine::Vector3;

CF_REFLECT(Simplemotion_PositionMove);
CF_REFLECT(Simplemotion_localPosMove);
CF_REFLECT(Simplemotion_EqualScale);
CF_REFLECT(Simplemotion_CameraScale);
CF_REFLECT(Simplemotion_SimpleBezierMove2D);
CF_REFLECT(Simplemotion_SimpleBezierMove2DLocal);

namespace {

// The single-target form: from where the object stands now (`here` reads it) to the target; a
// missing object gets the list form's error line.
template <typename Motion, typename Here>
Motion* FromHere(GameObject* go, Here here, Vector3 target, float time, OptionalCurve curve,
                 SimplemotionCallBack callback) {
    // The place is read once, here, so moving the object later does not shift the start of the
    // path. Without an object the list holds just the target, and it goes unused because Create
    // stops at the missing object.
    std::vector<Vector3> list =
        go ? std::vector<Vector3>{here(*go->transform()), target} : std::vector<Vector3>{target};
    return Motion::Create(go, std::move(list), time, std::move(curve), std::move(callback));
}

}  // namespace

Simplemotion_PositionMove* Simplemotion_PositionMove::Create(GameObject* _go, Vector3 _target,
                                                             float _time, OptionalCurve _curve,
                                                             SimplemotionCallBack _callback) {
    const auto here = [](const engine::Transform& at) { return at.position(); };
    return FromHere<Simplemotion_PositionMove>(_go, here, _target, _time, std::move(_curve),
                                               std::move(_callback));
}

Simplemotion_localPosMove* Simplemotion_localPosMove::Create(GameObject* _go, Vector3 _target,
                                                             float _time, OptionalCurve _curve,
                                                             SimplemotionCallBack _callback) {
    // Read in the parent's space to match SetLocalPosition, so the target is a local position too.
    const auto here = [](const engine::Transform& at) { return at.localPosition(); };
    return FromHere<Simplemotion_localPosMove>(_go, here, _target, _time, std::move(_curve),
                                               std::move(_callback));
}

void Simplemotion_PositionMove::SetValue(const Vector3& x) {
    transform()->SetPosition(x);
}

void Simplemotion_localPosMove::SetValue(const Vector3& x) {
    transform()->SetLocalPosition(x);
}

void Simplemotion_EqualScale::SetValue(const float& x) {
    transform()->SetLocalScale(Vector3(x, x, x));
}

Simplemotion_CameraScale* Simplemotion_CameraScale::Create(GameObject* _go, float _from, float _to,
                                                           float _time, OptionalCurve _curve,
                                                           SimplemotionCallBack _callback) {
    engine::Camera* camera = _go ? _go->GetComponent<engine::Camera>() : nullptr;
    if (!camera) {
        Ex::logError("Simplemotion_CameraScale.Create: \"" +
                     (_go ? _go->name() : std::string("(no object)")) + "\" has no camera");
        return nullptr;
    }
    // The camera check has already ruled out a null object. A camera motion found on the object is
    // reused: the new run replaces its old one, and its removal flags stay as they were.
    Simplemotion_CameraScale* motion =
        FindOrAttach<Simplemotion_CameraScale>(_go, "Simplemotion_CameraScale.Create");
    motion->Configure(_time, std::move(_curve), std::move(_callback));
    // The ends and the camera must be in place before OnStart, which writes mFrom to mCamera at
    // once.
    motion->mFrom = _from;
    motion->mTo = _to;
    motion->mCamera = camera;
    motion->OnStart();
    return motion;
}

void Simplemotion_CameraScale::OnStart() {
    if (BeginRun()) SetValue(mFrom);
}

void Simplemotion_CameraScale::ValueUpdate() {
    // From 5 to 8, progress 0.5 gives 6.5, and a curve that overshoots to 1.2 gives 8.6.
    SetValue(mFrom + (mTo - mFrom) * mCurveValue);
}

void Simplemotion_CameraScale::OnReset() {
    // The base also sets the status to Running, so a reset motion plays again from mFrom.
    Simplemotion_CurveTween::OnReset();
    SetValue(mFrom);
}

void Simplemotion_CameraScale::SetValue(float x) {
    if (mCamera) mCamera->SetOrthographicSize(x);
}

void Simplemotion_SimpleBezierMove2D::SetValue(const Vector3& x) {
    transform()->SetPosition(x);
}

void Simplemotion_SimpleBezierMove2DLocal::SetValue(const Vector3& x) {
    transform()->SetLocalPosition(x);
}
