#pragma once
// The curve-driven motions (Simplemotion_CurveTween): position, local position and uniform-scale
// moves along a list of values, the camera's orthographic size, and the flat curved moves. Curve
// and action may be none in every Create.

#include <optional>
#include <utility>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/Ref.h"
#include "framework/utils/motion/BezierMotion.h"
#include "framework/utils/motion/ListMotion.h"
#include "framework/utils/motion/Simplemotion_CurveTween.h"

using Simplemotion_Vector3List = ListMotion<Simplemotion_CurveTween, engine::Vector3>;
using Simplemotion_FloatList = ListMotion<Simplemotion_CurveTween, float>;
using Simplemotion_Bezier = BezierMotion<Simplemotion_CurveTween>;
using OptionalCurve = std::optional<engine::AnimationCurve>;

// The object's world position; the single-target form moves from where the object is.
class Simplemotion_PositionMove final
    : public ListMotionOf<Simplemotion_PositionMove, Simplemotion_Vector3List> {
public:
    using ListMotionOf::Create;
    static Simplemotion_PositionMove* Create(engine::GameObject* _go, engine::Vector3 _target,
                                             float _time, OptionalCurve _curve,
                                             SimplemotionCallBack _callback);
    void SetValue(const engine::Vector3& x) override;

    BOOST_DESCRIBE_CLASS(Simplemotion_PositionMove, (Simplemotion_Vector3List), (), (), ())
};

// The object's local position; the single-target form moves from where the object is.
class Simplemotion_localPosMove final
    : public ListMotionOf<Simplemotion_localPosMove, Simplemotion_Vector3List> {
public:
    using ListMotionOf::Create;
    static Simplemotion_localPosMove* Create(engine::GameObject* _go, engine::Vector3 _target,
                                             float _time, OptionalCurve _curve,
                                             SimplemotionCallBack _callback);
    void SetValue(const engine::Vector3& x) override;

    BOOST_DESCRIBE_CLASS(Simplemotion_localPosMove, (Simplemotion_Vector3List), (), (), ())
};

// A uniform local scale (x, x, x).
class Simplemotion_EqualScale final
    : public ListMotionOf<Simplemotion_EqualScale, Simplemotion_FloatList> {
public:
    void SetValue(const float& x) override;

    BOOST_DESCRIBE_CLASS(Simplemotion_EqualScale, (Simplemotion_FloatList), (), (), ())
};

// The orthographic size of the object's camera: from + (to - from) × progress, not clamped.
// Create gives null, attaching nothing, when the object has no camera.
class Simplemotion_CameraScale final : public Simplemotion_CurveTween {
public:
    static Simplemotion_CameraScale* Create(engine::GameObject* _go, float _from, float _to,
                                            float _time, OptionalCurve _curve,
                                            SimplemotionCallBack _callback);
    void OnStart() override;
    void ValueUpdate() override;
    void OnReset() override;
    void SetValue(float x);

    float mFrom = 0.0f;
    float mTo = 0.0f;
    engine::Ref<engine::Camera> mCamera;

    BOOST_DESCRIBE_CLASS(Simplemotion_CameraScale, (Simplemotion_CurveTween), (mFrom, mTo), (), ())
};

// The Create of the flat arcs: control points from the flat direction with plain widths
// (Bezier::FromDirection). Motion describes Simplemotion_Bezier as its base.
template <typename Motion>
class Simplemotion_FlatArcOf : public Simplemotion_Bezier {
public:
    static Motion* Create(engine::GameObject* _go, engine::Vector3 _orgValue,
                          engine::Vector3 _target, float _firstRate, float _secondRate,
                          float _firstWitdh, float _secondWitdh, bool _isleft, float _time,
                          OptionalCurve _type, SimplemotionCallBack _callback) {
        const Bezier curve = Bezier::FromDirection(_orgValue, _target, _firstRate, _secondRate,
                                                   _firstWitdh, _secondWitdh, _isleft);
        return Begin<Motion>(_go, curve, _time, std::move(_type), std::move(_callback));
    }
};

// The world position along a flat arc (plain widths).
class Simplemotion_SimpleBezierMove2D final
    : public Simplemotion_FlatArcOf<Simplemotion_SimpleBezierMove2D> {
public:
    void SetValue(const engine::Vector3& x) override;

    BOOST_DESCRIBE_CLASS(Simplemotion_SimpleBezierMove2D, (Simplemotion_Bezier), (), (), ())
};

// The local position along a flat arc (plain widths).
class Simplemotion_SimpleBezierMove2DLocal final
    : public Simplemotion_FlatArcOf<Simplemotion_SimpleBezierMove2DLocal> {
public:
    void SetValue(const engine::Vector3& x) override;

    BOOST_DESCRIBE_CLASS(Simplemotion_SimpleBezierMove2DLocal, (Simplemotion_Bezier), (), (), ())
};
