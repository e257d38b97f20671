#pragma once
// The part that every curved move shares, in either family (Base is TweenMotion_TweenBase or
// Simplemotion_CurveTween): the position at the progress is the Bezier curve's point there, not
// clamped, and a run starts on the curve's first point. The subclass says which position moves,
// and its Create builds the curve and hands it to Begin.

#include <boost/describe/class.hpp>
#include <string>
#include <utility>

#include "engine/math/Vector3.h"
#include "engine/reflect/TypeOf.h"
#include "engine/scene/GameObject.h"
#include "framework/utils/geometry/Bezier.h"

template <typename Base>
class BezierMotion : public Base {
public:
    void OnStart() override {
        if (this->BeginRun()) SetValue(mBezier.GetPointAtTimeEx(0.0f));
    }
    void ValueUpdate() override { SetValue(mBezier.GetPointAtTimeEx(this->mCurveValue)); }
    void OnReset() override {
        Base::OnReset();
        SetValue(mBezier.GetPointAtTimeEx(0.0f));
    }

    // Writes one position to the object.
    virtual void SetValue(const engine::Vector3& x) = 0;

    Bezier mBezier;

protected:
    // Configures the move of class Motion on the object (found or attached) and starts it; the
    // error lines name "<Motion>.Create".
    template <typename Motion>
    static Motion* Begin(engine::GameObject* go, const Bezier& curve, float time,
                         typename Base::Shape shape, typename Base::Action callback) {
        const std::string operation = engine::TypeOf<Motion>().shortName() + ".Create";
        Motion* motion = Base::template FindOrAttach<Motion>(go, operation.c_str());
        if (!motion) return nullptr;
        motion->mBezier = curve;
        motion->Configure(time, std::move(shape), std::move(callback));
        motion->OnStart();
        return motion;
    }

    BOOST_DESCRIBE_CLASS(BezierMotion, (Base), (), (), ())
};
