/*
 * Evaluates varying numbers and colours by their mode, and lists their fields for reflection. The
 * single-value modes read the upper member, so switching from two values to one keeps the upper
 * one.
 */
#include "engine/render/MinMaxValues.h"

#include "engine/math/Mathf.h"
#include "engine/reflect/Reflect.h"

namespace engine {

float MinMaxCurve::Evaluate(float time, float lerpFactor) const {
    switch (mode_) {
        case ParticleSystemCurveMode::Constant:
            return constantMax_;
        case ParticleSystemCurveMode::TwoConstants:
            // Constants 2 and 6 with a factor of 0.25 give 3. The multiplier applies to curves
            // only.
            return Mathf::Lerp(constantMin_, constantMax_, lerpFactor);
        case ParticleSystemCurveMode::Curve:
            return curveMax_.Evaluate(time) * curveMultiplier_;
        case ParticleSystemCurveMode::TwoCurves:
            // The pick comes before the scaling: curve values 1 and 3, factor 0.5 and multiplier
            // 10 give 20.
            return Mathf::Lerp(curveMin_.Evaluate(time), curveMax_.Evaluate(time), lerpFactor) *
                   curveMultiplier_;
    }
    return 0.0f;
}

Color MinMaxGradient::Evaluate(float time, float lerpFactor) const {
    switch (mode_) {
        case ParticleSystemGradientMode::Color:
            return colorMax_;
        case ParticleSystemGradientMode::TwoColors:
            return Color::Lerp(colorMin_, colorMax_, lerpFactor);
        case ParticleSystemGradientMode::Gradient:
            return gradientMax_.Evaluate(time);
        case ParticleSystemGradientMode::TwoGradients:
            return Color::Lerp(gradientMin_.Evaluate(time), gradientMax_.Evaluate(time),
                               lerpFactor);
        case ParticleSystemGradientMode::RandomColor:
            // Here the factor is the position on the gradient and time is ignored, so a fixed
            // factor gives a colour that does not change over time.
            return gradientMax_.Evaluate(lerpFactor);
    }
    return Color::white;
}

// Constant mode reads "constantMax" and Curve mode "curveMax", so a template for those modes has
// to fill the upper field.
void MinMaxCurve::DescribeMoreFields(FieldListBuilder<MinMaxCurve>& fields) {
    fields.Add<&MinMaxCurve::mode_>("mode");
    fields.Add<&MinMaxCurve::constantMin_>("constantMin");
    fields.Add<&MinMaxCurve::constantMax_>("constantMax");
    fields.Add<&MinMaxCurve::curveMultiplier_>("curveMultiplier");
    fields.Add<&MinMaxCurve::curveMin_>("curveMin");
    fields.Add<&MinMaxCurve::curveMax_>("curveMax");
}

void MinMaxGradient::DescribeMoreFields(FieldListBuilder<MinMaxGradient>& fields) {
    fields.Add<&MinMaxGradient::mode_>("mode");
    fields.Add<&MinMaxGradient::colorMin_>("colorMin");
    fields.Add<&MinMaxGradient::colorMax_>("colorMax");
    fields.Add<&MinMaxGradient::gradientMin_>("gradientMin");
    fields.Add<&MinMaxGradient::gradientMax_>("gradientMax");
}

}  // namespace engine
