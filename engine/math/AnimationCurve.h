#pragma once
// A curve of float values over time, given by keys with tangents: tuning values, tween shapes,
// spawn rates. A value class; CurveAsset (engine/anim) holds one loaded from a file.
//
// Keys are kept sorted by time and no two share a time. Between two keys the curve is a cubic
// Hermite spline using the left key's out tangent and the right key's in tangent (slopes in
// value per second, so they are scaled by the interval's length). An infinite tangent on either
// side makes the interval a step holding the left key's value. Outside the keys the curve is
// clamped to the first or last value; one key gives its value everywhere and no keys give 0.
//
// The JSON form, used by templates and tuning files:
//   {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 0}, ...]}
// "time" and "value" are required, the tangents default to 0, keys may come in any order.
// ToJson and FromJson are defined in engine/anim/AnimationCurveJson.cpp: their error lines write
// numbers in the text folder's number form, and text sits above math.
//
// The same form is the curve's described one (engine/reflect): Keyframe is described, and the
// curve lists its keys as the field "keys", so a curve can be a field of a template, a record or
// a tuning object. A key list read that way is put in order as SetKeys does (OnAfterDeserialize),
// except that a missing "time" or "value" reads as 0 there.

#include <boost/describe/class.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    Keyframe() = default;
    Keyframe(float time, float value) : time(time), value(value) {}
    Keyframe(float time, float value, float inTangent, float outTangent)
        : time(time), value(value), inTangent(inTangent), outTangent(outTangent) {}

    bool operator==(const Keyframe&) const = default;
};
BOOST_DESCRIBE_STRUCT(Keyframe, (), (time, value, inTangent, outTangent))

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

    float Evaluate(float time) const;

    // Inserts the key in time order and returns its index; -1 when a key already has that time
    // (the curve is left as it was) or the time is not finite (with an error line).
    int AddKey(const Keyframe& key);

    // Replaces the key at `index` by `key` and returns the key's new index. When another key
    // already has `key.time`, the moved key keeps the old key's time instead, so that dragging a
    // key onto another never merges them. -1 and an error line for a bad index.
    int MoveKey(int index, const Keyframe& key);

    // An error line, and no change, for a bad index.
    void RemoveKey(int index);

    // Replaces all keys, adding them one by one: of keys sharing a time the first one stays.
    void SetKeys(std::vector<Keyframe> keys);

    int length() const { return static_cast<int>(keys_.size()); }
    const std::vector<Keyframe>& keys() const { return keys_; }

    // A copy of the key; an error line and a default key for a bad index.
    Keyframe operator[](int index) const;

    // Straight from (timeStart, valueStart) to (timeEnd, valueEnd); equal times give one key.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    // Flat tangents at both ends: slow start, slow finish. Equal times give one key.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd,
                                    float valueEnd);

    nlohmann::ordered_json ToJson() const;
    // nullopt and one error line naming the fault for anything that is not a curve.
    static std::optional<AnimationCurve> FromJson(const nlohmann::ordered_json& json);

    bool operator==(const AnimationCurve&) const = default;

    // The described form (above). A template, so that math needs nothing of reflect: the
    // registry instantiates it with its field-list builder.
    template <typename FieldList>
    static void DescribeMoreFields(FieldList& fields) {
        fields.template Add<&AnimationCurve::keys_>("keys");
    }
    void OnAfterDeserialize() { SetKeys(std::move(keys_)); }

private:
    bool IsValidIndex(int index, const char* operation) const;

    std::vector<Keyframe> keys_;
};

}  // namespace engine
