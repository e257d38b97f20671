/*
 * Works out a canvas's scale factor from a screen size, and guards the settings that enter that
 * arithmetic. ScaleFactorFor stores nothing, so a changed setting counts at its next call. A
 * refused value leaves the former one in place.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Reflect.h"

namespace engine {

void CanvasScaler::SetScaleFactor(float factor) {
    // Negated so that NaN, which fails every comparison, is refused too; infinity is above 0 and
    // needs the second test.
    if (!(factor > 0.0f) || !std::isfinite(factor)) {
        Debug::LogError("CanvasScaler: a scale factor must be above 0");
        return;
    }
    scaleFactor_ = factor;
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    // Also refuses NaN, and keeps zero out of the divisions in ScaleFactorFor.
    if (!(resolution.x >= 1.0f && resolution.y >= 1.0f)) {
        Debug::LogError("CanvasScaler: a reference resolution must be at least 1 x 1");
        return;
    }
    referenceResolution_ = resolution;
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    matchWidthOrHeight_ = Mathf::Clamp01(match);
}

float CanvasScaler::ScaleFactorFor(Vector2 screenPixels) const {
    if (!enabled()) return 1.0f;
    if (uiScaleMode_ == ScaleMode::ConstantPixelSize) return scaleFactor_;
    const float widthRatio = screenPixels.x / referenceResolution_.x;
    const float heightRatio = screenPixels.y / referenceResolution_.y;
    switch (screenMatchMode_) {
        case ScreenMatchMode::Expand:
            // With a reference of 800 x 600 and a screen of 1600 x 600 the ratios are 2 and 1:
            // Expand gives 1, Shrink 2.
            return Mathf::Min(widthRatio, heightRatio);
        case ScreenMatchMode::Shrink:
            return Mathf::Max(widthRatio, heightRatio);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Logarithms make doubling and halving cancel out: ratios 2 and 0.5 at match 0.5 give logs 1
    // and -1, their middle 0, and so a factor of 1, where a plain average would give 1.25.
    const float logWidth = std::log2(widthRatio);
    const float logHeight = std::log2(heightRatio);
    return std::exp2(Mathf::LerpUnclamped(logWidth, logHeight, matchWidthOrHeight_));
}

void CanvasScaler::DescribeMoreFields(FieldListBuilder<CanvasScaler>& fields) {
    fields.Add<&CanvasScaler::uiScaleMode_>("uiScaleMode");
    fields.Add<&CanvasScaler::scaleFactor_>("scaleFactor");
    fields.Add<&CanvasScaler::referenceResolution_>("referenceResolution");
    fields.Add<&CanvasScaler::screenMatchMode_>("screenMatchMode");
    fields.Add<&CanvasScaler::matchWidthOrHeight_>("matchWidthOrHeight");
    fields.Add<&CanvasScaler::referencePixelsPerUnit_>("referencePixelsPerUnit");
}

}  // namespace engine

CF_REFLECT(engine::CanvasScaler);
