#pragma once
// A colour that changes over a time from 0 to 1: colour keys and alpha keys, each sorted by
// time and evaluated separately. Blend mode interpolates linearly between the neighbouring keys;
// Fixed holds the next key's value up to it. Outside the keys the end values hold; no keys give
// white (colour) and 1 (alpha).
//
// Described for templates: {"colorKeys": [{"color": {...}, "time": 0}, ...], "alphaKeys":
// [{"alpha": 1, "time": 0}, ...], "mode": "Blend"}; keys read that way are sorted as SetKeys
// sorts them.

#include <vector>

#include "engine/math/Color.h"
#include "engine/reflect/Reflected.h"

namespace engine {

struct GradientColorKey {
    Color color;
    float time = 0.0f;
};
BOOST_DESCRIBE_STRUCT(GradientColorKey, (), (color, time))

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
};
BOOST_DESCRIBE_STRUCT(GradientAlphaKey, (), (alpha, time))

enum class GradientMode { Blend, Fixed };
BOOST_DESCRIBE_ENUM(GradientMode, Blend, Fixed)

class Gradient {
public:
    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

    Color Evaluate(float time) const;

    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    GradientMode mode() const { return mode_; }
    void SetMode(GradientMode mode) { mode_ = mode; }

    static void DescribeMoreFields(FieldListBuilder<Gradient>& fields);
    void OnAfterDeserialize() { SetKeys(std::move(colorKeys_), std::move(alphaKeys_)); }

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
    GradientMode mode_ = GradientMode::Blend;
};

}  // namespace engine
