#pragma once
// The particle settings that may vary: a number (MinMaxCurve) or a colour (MinMaxGradient),
// given as a constant, a random pick between two constants, a curve over the system's cycle (or
// a particle's life), or a random pick between two curves.
//
// Templates hold all of it: modes, constants, curves ({"keys": [...]}, AnimationCurve.h) and
// gradients (Gradient.h), by the names of the getters ("curveMax", "gradientMin", ...).
//
// Evaluate(time, lerpFactor): `time` is the normalized position (0..1) on the curves; the lerp
// factor (0..1, normally a random draw) picks between the two constants or curves. Curves are
// scaled by curveMultiplier.

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/reflect/Reflected.h"
#include "engine/render/Gradient.h"

namespace engine {

enum class ParticleSystemCurveMode { Constant, Curve, TwoCurves, TwoConstants };
BOOST_DESCRIBE_ENUM(ParticleSystemCurveMode, Constant, Curve, TwoCurves, TwoConstants)

class MinMaxCurve {
public:
    MinMaxCurve() = default;
    MinMaxCurve(float constant) : constantMax_(constant) {}  // implicit, like a plain number
    MinMaxCurve(float min, float max)
        : mode_(ParticleSystemCurveMode::TwoConstants), constantMin_(min), constantMax_(max) {}
    MinMaxCurve(float multiplier, AnimationCurve curve)
        : mode_(ParticleSystemCurveMode::Curve),
          curveMultiplier_(multiplier),
          curveMax_(std::move(curve)) {}
    MinMaxCurve(float multiplier, AnimationCurve min, AnimationCurve max)
        : mode_(ParticleSystemCurveMode::TwoCurves),
          curveMultiplier_(multiplier),
          curveMin_(std::move(min)),
          curveMax_(std::move(max)) {}

    ParticleSystemCurveMode mode() const { return mode_; }
    void SetMode(ParticleSystemCurveMode mode) { mode_ = mode; }
    // The constant of Constant mode is the upper constant.
    float constant() const { return constantMax_; }
    void SetConstant(float value) { constantMax_ = value; }
    float constantMin() const { return constantMin_; }
    void SetConstantMin(float value) { constantMin_ = value; }
    float constantMax() const { return constantMax_; }
    void SetConstantMax(float value) { constantMax_ = value; }
    float curveMultiplier() const { return curveMultiplier_; }
    void SetCurveMultiplier(float multiplier) { curveMultiplier_ = multiplier; }
    // The curve of Curve mode is the upper curve.
    const AnimationCurve& curve() const { return curveMax_; }
    const AnimationCurve& curveMin() const { return curveMin_; }
    const AnimationCurve& curveMax() const { return curveMax_; }
    void SetCurveMin(AnimationCurve curve) { curveMin_ = std::move(curve); }
    void SetCurveMax(AnimationCurve curve) { curveMax_ = std::move(curve); }

    float Evaluate(float time, float lerpFactor = 1.0f) const;

private:
    ParticleSystemCurveMode mode_ = ParticleSystemCurveMode::Constant;
    float constantMin_ = 0.0f;
    float constantMax_ = 0.0f;
    float curveMultiplier_ = 1.0f;
    AnimationCurve curveMin_;
    AnimationCurve curveMax_;

public:
    static void DescribeMoreFields(FieldListBuilder<MinMaxCurve>& fields);
};

enum class ParticleSystemGradientMode { Color, Gradient, TwoColors, TwoGradients, RandomColor };
BOOST_DESCRIBE_ENUM(ParticleSystemGradientMode, Color, Gradient, TwoColors, TwoGradients,
                    RandomColor)

class MinMaxGradient {
public:
    MinMaxGradient() = default;
    MinMaxGradient(Color color) : colorMax_(color) {}  // implicit, like a plain colour
    MinMaxGradient(Color min, Color max)
        : mode_(ParticleSystemGradientMode::TwoColors), colorMin_(min), colorMax_(max) {}
    MinMaxGradient(Gradient gradient)
        : mode_(ParticleSystemGradientMode::Gradient), gradientMax_(std::move(gradient)) {}
    MinMaxGradient(Gradient min, Gradient max)
        : mode_(ParticleSystemGradientMode::TwoGradients),
          gradientMin_(std::move(min)),
          gradientMax_(std::move(max)) {}

    ParticleSystemGradientMode mode() const { return mode_; }
    // RandomColor picks a point of the (upper) gradient by the lerp factor.
    void SetMode(ParticleSystemGradientMode mode) { mode_ = mode; }
    Color color() const { return colorMax_; }
    Color colorMin() const { return colorMin_; }
    Color colorMax() const { return colorMax_; }
    const Gradient& gradient() const { return gradientMax_; }
    const Gradient& gradientMin() const { return gradientMin_; }
    const Gradient& gradientMax() const { return gradientMax_; }

    Color Evaluate(float time, float lerpFactor = 1.0f) const;

private:
    ParticleSystemGradientMode mode_ = ParticleSystemGradientMode::Color;
    Color colorMin_ = Color::white;
    Color colorMax_ = Color::white;
    Gradient gradientMin_;
    Gradient gradientMax_;

public:
    static void DescribeMoreFields(FieldListBuilder<MinMaxGradient>& fields);
};

}  // namespace engine
