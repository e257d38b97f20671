/*
 * Evaluates and edits a curve of floats held as one key vector, sorted by strictly increasing
 * time. Evaluate depends on that order for its binary search. Keys are inserted only by AddKey,
 * which finds the sorted position and refuses equal times; MoveKey and SetKeys are built on it,
 * and the static builders reach it through the constructor.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

bool KeyBefore(const Keyframe& key, float time) {
    return key.time < time;
}
bool TimeBefore(float time, const Keyframe& key) {
    return time < key.time;
}

float Hermite(const Keyframe& left, const Keyframe& right, float time) {
    // This has to come before the arithmetic: an infinite tangent multiplied by a zero weight
    // would give NaN.
    if (!std::isfinite(left.outTangent) || !std::isfinite(right.inTangent)) return left.value;
    const float interval = right.time - left.time;
    // Neighbouring keys never share a time, so the interval is not zero and s runs from 0 at the
    // left key to 1 at the right.
    const float s = (time - left.time) / interval;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Halfway, at s = 0.5, the four weights are 0.5, 0.125, 0.5 and -0.125, so flat keys of 0 and
    // 10 give 5. The slope weights vanish at both ends, which makes the curve pass through the
    // keys.
    const float startWeight = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float startSlopeWeight = s3 - 2.0f * s2 + s;
    const float endWeight = -2.0f * s3 + 3.0f * s2;
    const float endSlopeWeight = s3 - s2;
    return startWeight * left.value + startSlopeWeight * left.outTangent * interval +
           endWeight * right.value + endSlopeWeight * right.inTangent * interval;
}

}  // namespace

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    // Written so that a NaN time also takes the first value.
    if (!(time > keys_.front().time)) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The checks above leave only times strictly between the first and last key, so both `right`
    // and `right - 1` are real keys. A time exactly on an inner key makes that key the left one,
    // and s = 0 returns its value.
    const auto right = std::upper_bound(keys_.begin(), keys_.end(), time, TimeBefore);
    return Hermite(*(right - 1), *right, time);
}

int AnimationCurve::AddKey(const Keyframe& key) {
    // A NaN time compares false with everything and would break the sorted order the searches
    // need.
    if (!std::isfinite(key.time)) {
        Debug::LogError("AnimationCurve: a key's time must be finite, not " +
                        std::string(Mathf::NonFiniteName(key.time)));
        return -1;
    }
    const auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time, KeyBefore);
    if (at != keys_.end() && at->time == key.time) return -1;
    const auto inserted = keys_.insert(at, key);
    return static_cast<int>(inserted - keys_.begin());
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (!IsValidIndex(index, "MoveKey")) return -1;
    const Keyframe old = keys_[index];
    // The old key goes first so that a key keeping its own time does not collide with itself.
    keys_.erase(keys_.begin() + index);
    int moved = AddKey(key);
    // The old time was just freed and is finite, so this second AddKey succeeds. With keys at 0, 1
    // and 2, moving index 0 to time 2 stores the new value at time 0. A non-finite time also ends
    // here, after AddKey's error line.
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

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    // `keys` is the function's own vector, so clearing is harmless even when OnAfterDeserialize
    // moved keys_ into it.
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
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    // From (0, 0) to (2, 10) the slope is 5; used on both inner sides it reduces the Hermite cubic
    // to a straight line. The outer tangents are not read by Evaluate, which clamps there.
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
    // With zero tangents the cubic becomes 3s² - 2s³ between the values: from 0 to 1, a quarter of
    // the way gives 0.15625.
    return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

}  // namespace engine
