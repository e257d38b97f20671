/*
 * Evaluates and edits a curve of keyframes and converts it to and from JSON. AddKey keeps the keys
 * sorted by time with no two at the same time, and MoveKey, SetKeys and FromJson insert through
 * it. Evaluate depends on that order: it finds the two keys around a time by binary search and
 * Hermite interpolates between them, while times outside the keys take the nearest end value.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "engine/log/Debug.h"
#include "engine/text/NumberText.h"

namespace engine {
namespace {

// Two comparisons because lower_bound passes the key first and upper_bound passes the time first.
bool KeyBefore(const Keyframe& key, float time) {
    return key.time < time;
}
bool TimeBefore(float time, const Keyframe& key) {
    return time < key.time;
}

// Cubic interpolation from the left key's value and outgoing slope to the right key's value and
// incoming slope. `right` must be later than `left`, or the division by the interval fails.
float Hermite(const Keyframe& left, const Keyframe& right, float time) {
    // A non-finite tangent makes a step: the left value holds until the right key's own time,
    // where Evaluate moves on to the next segment.
    if (!std::isfinite(left.outTangent) || !std::isfinite(right.inTangent)) return left.value;
    const float interval = right.time - left.time;
    // Position within the segment, from 0 to 1. Between (0, 0) and (2, 10) with flat tangents,
    // time 0.5 gives s = 0.25, an end weight of 0.15625 and the value 1.5625.
    const float s = (time - left.time) / interval;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float startWeight = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float startSlopeWeight = s3 - 2.0f * s2 + s;
    const float endWeight = -2.0f * s3 + 3.0f * s2;
    const float endSlopeWeight = s3 - s2;
    // Tangents are slopes per second, while the weights work on s, so each is scaled by the
    // interval.
    return startWeight * left.value + startSlopeWeight * left.outTangent * interval +
           endWeight * right.value + endSlopeWeight * right.inTangent * interval;
}

// JSON numbers are doubles; going through the float's shortest digits writes 0.1f as 0.1
// rather than 0.10000000149011612, and reads back as the same float.
double JsonNumber(float value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    double result = 0.0;
    std::from_chars(buffer, end, result);
    return result;
}

// Reads one number of a key. An absent optional member counts as 0, a flat tangent; one that is
// present but not a number is an error even when optional.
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
    // Checked as a double before the cast, so 1e39 is refused here. The negated form also refuses
    // NaN.
    if (!(std::fabs(value) <= std::numeric_limits<float>::max())) {
        Debug::LogError(where + "\"" + name + "\" is out of float range: " + member->dump());
        return std::nullopt;
    }
    return static_cast<float>(value);
}

}  // namespace

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    // Written so that a NaN time also takes the first value.
    if (!(time > keys_.front().time)) return keys_.front().value;
    // With a single key, this test or the one above always returns, so the search below has at
    // least two keys.
    if (time >= keys_.back().time) return keys_.back().value;
    // The time now lies strictly between the first and last keys, so `right` is neither begin nor
    // end and the key before it exists. A time equal to an inner key makes that key the left one,
    // with s = 0 and exactly its value.
    const auto right = std::upper_bound(keys_.begin(), keys_.end(), time, TimeBefore);
    return Hermite(*(right - 1), *right, time);
}

// Returns the index where the key landed, or -1 if it was refused. A taken time is refused without
// an error line, so callers that care must check the result.
int AnimationCurve::AddKey(const Keyframe& key) {
    if (!std::isfinite(key.time)) {
        Debug::LogError("AnimationCurve: a key's time must be finite, not " +
                        NumberText::Format(key.time));
        return -1;
    }
    // The first key not earlier than the new one is both the only possible duplicate and the place
    // to insert.
    const auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time, KeyBefore);
    if (at != keys_.end() && at->time == key.time) return -1;
    const auto inserted = keys_.insert(at, key);
    return static_cast<int>(inserted - keys_.begin());
}

// Takes the key out and inserts the new one in order, so the returned index can differ from the
// one passed: with keys at 0, 1 and 2, moving key 0 to 1.5 returns 1.
int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (!IsValidIndex(index, "MoveKey")) return -1;
    const Keyframe old = keys_[index];
    keys_.erase(keys_.begin() + index);
    int moved = AddKey(key);
    // The new time is taken or not finite. The key then stays at its old time, which the erase has
    // just freed, but takes the new value and tangents.
    if (moved < 0) {
        Keyframe kept = key;
        kept.time = old.time;
        moved = AddKey(kept);
    }
    return moved;
}

void AnimationCurve::RemoveKey(int index) {
    if (IsValidIndex(index, "RemoveKey")) keys_.erase(keys_.begin() + index);
}

// Accepts keys in any order; of several with the same time the first is kept.
void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    keys_.clear();
    for (const auto& key : keys) AddKey(key);
}

Keyframe AnimationCurve::operator[](int index) const {
    return IsValidIndex(index, "operator[]") ? keys_[index] : Keyframe{};
}

bool AnimationCurve::IsValidIndex(int index, const char* operation) const {
    if (index >= 0 && index < length()) return true;
    Debug::LogError(std::string("AnimationCurve::") + operation + ": index " +
                    std::to_string(index) + " out of range (" + std::to_string(length()) +
                    " keys)");
    return false;
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
    // Equal times would divide by zero below, so the result is one key with the start value.
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    // With both inner tangents equal to this slope the cubic becomes a straight line: from (0, 0)
    // to (2, 10) the slope is 5 and time 0.5 gives 2.5.
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve(
        {Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return Linear(timeStart, value, timeEnd, value);
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd,
                                         float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

nlohmann::ordered_json AnimationCurve::ToJson() const {
    auto keys = nlohmann::ordered_json::array();
    for (const auto& key : keys_) {
        keys.push_back({{"time", JsonNumber(key.time)},
                        {"value", JsonNumber(key.value)},
                        {"inTangent", JsonNumber(key.inTangent)},
                        {"outTangent", JsonNumber(key.outTangent)}});
    }
    return {{"keys", std::move(keys)}};
}

std::optional<AnimationCurve> AnimationCurve::FromJson(const nlohmann::ordered_json& json) {
    // `keys` equals end() for anything but an object, so the test below dereferences it only after
    // a successful find.
    const auto keys = json.is_object() ? json.find("keys") : json.end();
    if (!json.is_object() || keys == json.end() || !keys->is_array()) {
        Debug::LogError("AnimationCurve: expected an object with a \"keys\" array");
        return std::nullopt;
    }
    AnimationCurve curve;
    // Keys may come in any order, and an empty array gives a curve that evaluates to 0.
    for (std::size_t i = 0; i < keys->size(); ++i) {
        const auto& key = (*keys)[i];
        if (!key.is_object()) {
            Debug::LogError("AnimationCurve: key " + std::to_string(i) + " is not an object but " +
                            key.type_name());
            return std::nullopt;
        }
        // Each number is read only if the one before it was, so a bad key logs one error and `out`
        // has a value only when all four do.
        const auto time = ReadKeyNumber(key, "time", i, true);
        const auto value = time ? ReadKeyNumber(key, "value", i, true) : std::nullopt;
        const auto in = value ? ReadKeyNumber(key, "inTangent", i, false) : std::nullopt;
        const auto out = in ? ReadKeyNumber(key, "outTangent", i, false) : std::nullopt;
        if (!out) return std::nullopt;
        // The time is already known to be finite, so a refusal can only mean a repeated time.
        // Times are compared as floats: two that differ in the file but round to the same float
        // count as repeated.
        if (curve.AddKey(Keyframe(*time, *value, *in, *out)) < 0) {
            Debug::LogError("AnimationCurve: key " + std::to_string(i) + " repeats time " +
                            NumberText::Format(*time));
            return std::nullopt;
        }
    }
    return curve;
}

}  // namespace engine
