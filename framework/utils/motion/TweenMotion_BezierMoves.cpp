/*
 * Builds the control points of two eased arcs and writes the points along them to the object's
 * world position. Each Create turns the end points, rates and widths into a Bezier and hands it to
 * Begin with the duration, ease and action.
 */
#include "framework/utils/motion/TweenMotion_BezierMoves.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"

using engine::GameObject;
using engine::Vector3;

CF_REFLECT(TweenMotion_SimpleBezierMove);
CF_REFLECT(TweenMotion_SimpleBezierMove2D);

TweenMotion_SimpleBezierMove* TweenMotion_SimpleBezierMove::Create(
    GameObject* _go, Vector3 _orgValue, Vector3 _target, float _firstRate, float _secondRate,
    float _firstWitdh, float _secondWitdh, Vector3 _direct, float _time, EaseType _type,
    std::function<void()> _callback) {
    // The caller's side vector has three components, so this arc can bend out of the flat plane.
    const Bezier curve = Bezier::FromSideVector(_orgValue, _target, _firstRate, _secondRate,
                                                _firstWitdh, _secondWitdh, _direct);
    return Begin<TweenMotion_SimpleBezierMove>(_go, curve, _time, _type, std::move(_callback));
}

void TweenMotion_SimpleBezierMove::SetValue(const Vector3& x) {
    transform()->SetPosition(x);
}

TweenMotion_SimpleBezierMove2D* TweenMotion_SimpleBezierMove2D::Create(
    GameObject* _go, Vector3 _orgValue, Vector3 _target, float _firstRate, float _secondRate,
    float _firstWitdh, float _secondWitdh, bool _isleft, float _time, EaseType _type,
    std::function<void()> _callback) {
    // Widths are scaled by the rates here, while Simplemotion_SimpleBezierMove2D takes them plain,
    // so the same numbers can give different arcs in the two families.
    const Bezier curve = Bezier::FromDirectionScaled(_orgValue, _target, _firstRate, _secondRate,
                                                     _firstWitdh, _secondWitdh, _isleft);
    return Begin<TweenMotion_SimpleBezierMove2D>(_go, curve, _time, _type, std::move(_callback));
}

void TweenMotion_SimpleBezierMove2D::SetValue(const Vector3& x) {
    transform()->SetPosition(x);
}
