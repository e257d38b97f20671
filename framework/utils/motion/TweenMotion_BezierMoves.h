#pragma once
// The eased curved moves of the world position (TweenMotion_TweenBase): the arc of a jumping hit
// and of loot popping out of an enemy. The control points come from rates and widths (Bezier.h).

#include <functional>

#include "framework/utils/motion/BezierMotion.h"
#include "framework/utils/motion/TweenMotion_TweenBase.h"

using TweenMotion_Bezier = BezierMotion<TweenMotion_TweenBase>;

// Side vector given: control points pushed along `_direct` by the widths.
class TweenMotion_SimpleBezierMove final : public TweenMotion_Bezier {
public:
    static TweenMotion_SimpleBezierMove* Create(engine::GameObject* _go, engine::Vector3 _orgValue,
                                                engine::Vector3 _target, float _firstRate,
                                                float _secondRate, float _firstWitdh,
                                                float _secondWitdh, engine::Vector3 _direct,
                                                float _time, EaseType _type,
                                                std::function<void()> _callback);
    void SetValue(const engine::Vector3& x) override;

    BOOST_DESCRIBE_CLASS(TweenMotion_SimpleBezierMove, (TweenMotion_Bezier), (), (), ())
};

// Side vector from the flat direction, widths scaled by the rates.
class TweenMotion_SimpleBezierMove2D final : public TweenMotion_Bezier {
public:
    static TweenMotion_SimpleBezierMove2D* Create(engine::GameObject* _go,
                                                  engine::Vector3 _orgValue,
                                                  engine::Vector3 _target, float _firstRate,
                                                  float _secondRate, float _firstWitdh,
                                                  float _secondWitdh, bool _isleft, float _time,
                                                  EaseType _type, std::function<void()> _callback);
    void SetValue(const engine::Vector3& x) override;

    BOOST_DESCRIBE_CLASS(TweenMotion_SimpleBezierMove2D, (TweenMotion_Bezier), (), (), ())
};
