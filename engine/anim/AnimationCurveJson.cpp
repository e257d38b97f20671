// The JSON form of AnimationCurve (math/AnimationCurve.h declares it). It is defined here, above
// the text folder, because its error lines write numbers in the one number form (NumberText.h),
// which the math folder below text cannot reach.

#include <cmath>
#include <limits>
#include <string>

#include "engine/log/Debug.h"
#include "engine/math/AnimationCurve.h"
#include "engine/text/NumberText.h"

namespace engine {
namespace {

// Gives an empty result only after logging an error line that names the key's index and the
// member, so callers just pass the failure on. A missing member fails only when it is required;
// otherwise it reads as 0.
std::optional<float> ReadKeyNumber(const nlohmann::ordered_json& key, const char* name,
                                   std::size_t index, bool required) {
    const std::string where = "AnimationCurve: key " + std::to_string(index) + " ";
    const auto member = key.find(name);
    if (member == key.end()) {
        if (!required) return 0.0f;
        Debug::LogError(where + "has no \"" + name + "\"");
        return std::nullopt;
    }
    if (!member->is_number()) {
        Debug::LogError(where + "\"" + name + "\" is not a number but " + member->type_name());
        return std::nullopt;
    }
    const double value = member->get<double>();
    // The negated comparison also refuses NaN, for which every ordered comparison is false. The
    // test runs on the double, before narrowing: 1e39 is a valid double but exceeds the largest
    // float, about 3.4e38.
    if (!(std::fabs(value) <= std::numeric_limits<float>::max())) {
        Debug::LogError(where + "\"" + name + "\" is out of float range: " + member->dump());
        return std::nullopt;
    }
    return static_cast<float>(value);
}

}  // namespace

nlohmann::ordered_json AnimationCurve::ToJson() const {
    auto keys = nlohmann::ordered_json::array();
    for (const auto& key : keys_) {
        // Tangents are written even when they are 0, although FromJson accepts a key without them.
        keys.push_back({{"time", NumberText::JsonNumber(key.time)},
                        {"value", NumberText::JsonNumber(key.value)},
                        {"inTangent", NumberText::JsonNumber(key.inTangent)},
                        {"outTangent", NumberText::JsonNumber(key.outTangent)}});
    }
    return {{"keys", std::move(keys)}};
}

std::optional<AnimationCurve> AnimationCurve::FromJson(const nlohmann::ordered_json& json) {
    const auto keys = json.is_object() ? json.find("keys") : json.end();
    // The object test is repeated first because keys is only a placeholder end() for any other
    // kind of value and must not be dereferenced.
    if (!json.is_object() || keys == json.end() || !keys->is_array()) {
        Debug::LogError("AnimationCurve: expected an object with a \"keys\" array");
        return std::nullopt;
    }
    AnimationCurve curve;
    for (std::size_t i = 0; i < keys->size(); ++i) {
        const auto& key = (*keys)[i];
        if (!key.is_object()) {
            Debug::LogError("AnimationCurve: key " + std::to_string(i) + " is not an object but " +
                            key.type_name());
            return std::nullopt;
        }
        const auto time = ReadKeyNumber(key, "time", i, true);
        // Each read runs only if the one before it succeeded, so a bad key logs one error line and
        // the single test of out below covers all four values.
        const auto value = time ? ReadKeyNumber(key, "value", i, true) : std::nullopt;
        const auto in = value ? ReadKeyNumber(key, "inTangent", i, false) : std::nullopt;
        const auto out = in ? ReadKeyNumber(key, "outTangent", i, false) : std::nullopt;
        if (!out) return std::nullopt;
        // A negative index means the curve did not take the key. The whole curve is then refused,
        // rather than returned with a key fewer than the data has.
        if (curve.AddKey(Keyframe(*time, *value, *in, *out)) < 0) {
            Debug::LogError("AnimationCurve: key " + std::to_string(i) + " repeats time " +
                            NumberText::Format(*time));
            return std::nullopt;
        }
    }
    return curve;
}

}  // namespace engine
