#pragma once
// Sets the scale factor of the root canvas on its object: how many screen pixels one canvas unit
// takes.
//
//   ConstantPixelSize    scaleFactor as set (1: one unit per pixel).
//   ScaleWithScreenSize  the screen against a reference resolution: with MatchWidthOrHeight the
//                        factor is 2^lerp(log2(screen.x / ref.x), log2(screen.y / ref.y), match),
//                        so match 0 fits the width, 1 the height, and values between mix the two
//                        on a log scale; Expand takes the smaller ratio (the whole reference fits),
//                        Shrink the larger (the reference fills the screen).
// The canvas then measures the screen divided by the factor: a portrait reference of 1080 x 1920
// matched by width gives a canvas 1080 units wide on any screen.

#include "engine/math/Vector2.h"
#include "engine/reflect/Reflected.h"
#include "engine/scene/Component.h"

namespace engine {

class CanvasScaler final : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    BOOST_DESCRIBE_NESTED_ENUM(ScaleMode, ConstantPixelSize, ScaleWithScreenSize)
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };
    BOOST_DESCRIBE_NESTED_ENUM(ScreenMatchMode, MatchWidthOrHeight, Expand, Shrink)

    CanvasScaler() = default;

    ScaleMode uiScaleMode() const { return uiScaleMode_; }
    void SetUiScaleMode(ScaleMode mode) { uiScaleMode_ = mode; }
    float scaleFactor() const { return scaleFactor_; }
    // Factors that are not above 0 are refused with an error line.
    void SetScaleFactor(float factor);
    Vector2 referenceResolution() const { return referenceResolution_; }
    // Sizes below 1 are refused with an error line.
    void SetReferenceResolution(Vector2 resolution);
    ScreenMatchMode screenMatchMode() const { return screenMatchMode_; }
    void SetScreenMatchMode(ScreenMatchMode mode) { screenMatchMode_ = mode; }
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    // Clamped to 0..1.
    void SetMatchWidthOrHeight(float match);
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float pixels) { referencePixelsPerUnit_ = pixels; }

    // The factor for a screen of that many pixels; 1 when disabled.
    float ScaleFactorFor(Vector2 screenPixels) const;

private:
    friend class ReflectAccess;
    BOOST_DESCRIBE_CLASS(CanvasScaler, (Behaviour), (), (), ())

public:
    static void DescribeMoreFields(FieldListBuilder<CanvasScaler>& fields);

private:
    ScaleMode uiScaleMode_ = ScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1.0f;
    Vector2 referenceResolution_{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight_ = 0.0f;
    float referencePixelsPerUnit_ = 100.0f;
};

}  // namespace engine
