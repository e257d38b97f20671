/*
 * Turns a time into a colour by looking up two separate key tracks, colour and alpha, through one
 * template. The lookup walks the keys in order, so both tracks must be sorted by time; SetKeys
 * sorts them, and the constructor and OnAfterDeserialize go through it.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/reflect/Reflect.h"

namespace engine {
namespace {

// The value at `time` of keys sorted by time, for either kind of key.
template <typename Key, typename Value, typename Read>
Value EvaluateKeys(const std::vector<Key>& keys, float time, GradientMode mode, Value none,
                   Read read) {
    if (keys.empty()) return none;
    if (time <= keys.front().time) return read(keys.front());
    for (std::size_t i = 1; i < keys.size(); ++i) {
        // Stops at the first key at or after the time, so keys[i - 1] lies before it. Keys at 0.2
        // and 0.6 with time 0.3 give t = 0.1 / 0.4 = 0.25.
        if (time > keys[i].time) continue;
        if (mode == GradientMode::Fixed) return read(keys[i]);
        const float span = keys[i].time - keys[i - 1].time;
        const float t = span > 0.0f ? (time - keys[i - 1].time) / span : 1.0f;
        return read(keys[i - 1]) + (read(keys[i]) - read(keys[i - 1])) * t;
    }
    return read(keys.back());
}

}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys,
                   std::vector<GradientAlphaKey> alphaKeys) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys,
                       std::vector<GradientAlphaKey> alphaKeys) {
    const auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
    // Stable, so of two keys at one time the first given ends the blend before it and the second
    // starts the one after: a hard step.
    std::stable_sort(colorKeys.begin(), colorKeys.end(), byTime);
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), byTime);
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    const float t = Mathf::Clamp01(time);
    Color color = EvaluateKeys(colorKeys_, t, mode_, Color::white,
                               [](const GradientColorKey& key) { return key.color; });
    // Replaces whatever alpha the colour keys carried.
    color.a = EvaluateKeys(alphaKeys_, t, mode_, 1.0f,
                           [](const GradientAlphaKey& key) { return key.alpha; });
    return color;
}

void Gradient::DescribeMoreFields(FieldListBuilder<Gradient>& fields) {
    fields.Add<&Gradient::colorKeys_>("colorKeys");
    fields.Add<&Gradient::alphaKeys_>("alphaKeys");
    fields.Add<&Gradient::mode_>("mode");
}

}  // namespace engine
