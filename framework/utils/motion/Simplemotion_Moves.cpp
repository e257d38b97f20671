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

Simplemotion_PositionMove* Simplemotion_PositionMove::Create(GameObject* _go,
                                                             std::vector<Vector3> _list,
                                                             float _time, OptionalCurve _curve,
                                                             SimplemotionCallBack _callback) {
    return Begin<Simplemotion_PositionMove>(
        _go, std::move(_list), "Simplemotion_PositionMove.Create",
        [&](Simplemotion_PositionMove& motion) { motion.Configure(_time, _curve, _callback); });
}

Simplemotion_PositionMove* Simplemotion_PositionMove::Create(GameObject* _go, Vector3 _target,
                                                             float _time, OptionalCurve _curve,
                                                             SimplemotionCallBack _callback) {
    if (!_go) return Create(_go, std::vector<Vector3>{_target}, _time, _curve, _callback);
    return Create(_go, std::vector<Vector3>{_go->transform()->position(), _target}, _time,
                  std::move(_curve), std::move(_callback));
}

void Simplemotion_PositionMove::SetValue(const Vector3& x) {
    transform()->SetPosition(x);
}

Simplemotion_localPosMove* Simplemotion_localPosMove::Create(GameObject* _go,
                                                             std::vector<Vector3> _list,
                                                             float _time, OptionalCurve _curve,
                                                             SimplemotionCallBack _callback) {
    return Begin<Simplemotion_localPosMove>(
        _go, std::move(_list), "Simplemotion_localPosMove.Create",
        [&](Simplemotion_localPosMove& motion) { motion.Configure(_time, _curve, _callback); });
}

Simplemotion_localPosMove* Simplemotion_localPosMove::Create(GameObject* _go, Vector3 _target,
                                                             float _time, OptionalCurve _curve,
                                                             SimplemotionCallBack _callback) {
    if (!_go) return Create(_go, std::vector<Vector3>{_target}, _time, _curve, _callback);
    return Create(_go, std::vector<Vector3>{_go->transform()->localPosition(), _target}, _time,
                  std::move(_curve), std::move(_callback));
}

void Simplemotion_localPosMove::SetValue(const Vector3& x) {
    transform()->SetLocalPosition(x);
}

Simplemotion_EqualScale* Simplemotion_EqualScale::Create(GameObject* _go, std::vector<float> _list,
                                                         float _time, OptionalCurve _curve,
                                                         SimplemotionCallBack _callback) {
    return Begin<Simplemotion_EqualScale>(
        _go, std::move(_list), "Simplemotion_EqualScale.Create",
        [&](Simplemotion_EqualScale& motion) { motion.Configure(_time, _curve, _callback); });
}

Simplemotion_EqualScale* Simplemotion_EqualScale::Create(GameObject* _go, float _from, float _to,
                                                         float _time, OptionalCurve _curve,
                                                         SimplemotionCallBack _callback) {
    return Create(_go, std::vector<float>{_from, _to}, _time, std::move(_curve),
                  std::move(_callback));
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
    Simplemotion_CameraScale* motion =
        FindOrAttach<Simplemotion_CameraScale>(_go, "Simplemotion_CameraScale.Create");
    motion->Configure(_time, std::move(_curve), std::move(_callback));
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
    SetValue(mFrom + (mTo - mFrom) * mCurveValue);
}

void Simplemotion_CameraScale::OnReset() {
    Simplemotion_CurveTween::OnReset();
    SetValue(mFrom);
}

void Simplemotion_CameraScale::SetValue(float x) {
    if (mCamera) mCamera->SetOrthographicSize(x);
}

Simplemotion_SimpleBezierMove2D* Simplemotion_SimpleBezierMove2D::Create(
    GameObject* _go, Vector3 _orgValue, Vector3 _target, float _firstRate, float _secondRate,
    float _firstWitdh, float _secondWitdh, bool _isleft, float _time, OptionalCurve _type,
    SimplemotionCallBack _callback) {
    const Bezier curve = Bezier::FromDirection(_orgValue, _target, _firstRate, _secondRate,
                                               _firstWitdh, _secondWitdh, _isleft);
    return Begin<Simplemotion_SimpleBezierMove2D>(_go, curve,
                                                  "Simplemotion_SimpleBezierMove2D.Create",
                                                  [&](Simplemotion_SimpleBezierMove2D& motion) {
                                                      motion.Configure(_time, _type, _callback);
                                                  });
}

void Simplemotion_SimpleBezierMove2D::SetValue(const Vector3& x) {
    transform()->SetPosition(x);
}

Simplemotion_SimpleBezierMove2DLocal* Simplemotion_SimpleBezierMove2DLocal::Create(
    GameObject* _go, Vector3 _orgValue, Vector3 _target, float _firstRate, float _secondRate,
    float _firstWitdh, float _secondWitdh, bool _isleft, float _time, OptionalCurve _type,
    SimplemotionCallBack _callback) {
    const Bezier curve = Bezier::FromDirection(_orgValue, _target, _firstRate, _secondRate,
                                               _firstWitdh, _secondWitdh, _isleft);
    return Begin<Simplemotion_SimpleBezierMove2DLocal>(
        _go, curve, "Simplemotion_SimpleBezierMove2DLocal.Create",
        [&](Simplemotion_SimpleBezierMove2DLocal& motion) {
            motion.Configure(_time, _type, _callback);
        });
}

void Simplemotion_SimpleBezierMove2DLocal::SetValue(const Vector3& x) {
    transform()->SetLocalPosition(x);
}
