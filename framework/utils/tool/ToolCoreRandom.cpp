/*
 * Provides chance tests, threshold lookups, interpolation along a list, ids and seeded random
 * numbers. The overloads for different element types share two templates, PathAt and
 * FirstNotBelow. GetRandomGlobalSeed is the one function here that carries state on: it mixes the
 * clock into Seeds and rewrites it, so its result depends on earlier calls.
 */
#include <climits>
#include <random>

#include "engine/core/IdentifierSource.h"
#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "framework/utils/tool/ToolCore.h"

namespace {

// The path through the points, each segment an equal share of 0..1.
template <typename Point>
Point PathAt(const std::vector<Point>& points, float value) {
    if (points.empty()) {
        engine::Debug::LogError("ToolCore.ListLerp: the list is empty");
        return Point{};
    }
    const int n = static_cast<int>(points.size());
    if (n == 1) return points[0];
    // For the points 0, 10, 30 a segment is 0.5 wide. The value 0.75 gives k = 1 and t = (0.75 -
    // 0.5) / 0.5 = 0.5, halfway from 10 to 30, so 20.
    const float seg = 1.0f / static_cast<float>(n - 1);
    const int k = engine::Mathf::Clamp(
        engine::Mathf::TruncToInt(engine::Mathf::Clamp01(value) / seg), 0, n - 1);
    // A value of 1 lands on the last point, which starts no segment; the one before it is used
    // instead, with t = 1.
    const int first = k + 1 < n ? k : n - 2;
    // From the unclamped value, so values outside 0..1 carry on along the end segments.
    const float t = (value - seg * static_cast<float>(first)) / seg;
    const Point& a = points[static_cast<std::size_t>(first)];
    const Point& b = points[static_cast<std::size_t>(first + 1)];
    return a + (b - a) * t;
}

// Scans from the front, so thresholds belong in ascending order: in 10, 20, 30 the value 15 gives
// 1, 20 also gives 1, and 35 gives -1.
template <typename T>
int FirstNotBelow(const std::vector<T>& list, T value) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] >= value) return static_cast<int>(i);
    }
    return -1;
}

constexpr std::string_view kIdCharacters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ01234567";

}  // namespace

// Hits with a chance of about _range / _max: 25 of 100 is one in four.
bool ToolCore::GetRandomHit(float _max, float _range) {
    return _range >= engine::Random::Range(0.0f, _max);
}

int ToolCore::GetStepInArrayLess(const std::vector<int>& _inlist, int _value) {
    return FirstNotBelow(_inlist, _value);
}

int ToolCore::GetStepInArrayLess(const std::vector<float>& _inlist, float _value) {
    return FirstNotBelow(_inlist, _value);
}

// Treats the list as weights and finds the share the value falls into: with 10, 20, 70 the sums
// are 10, 30, 100, so 10 gives 0 and 25 gives 1. A value above the total gives the last index, an
// empty list -1.
int ToolCore::GetStepInArrayAcc(const std::vector<float>& _inlist, float _value) {
    float sum = 0.0f;
    for (std::size_t i = 0; i < _inlist.size(); ++i) {
        sum += _inlist[i];
        if (_value <= sum) return static_cast<int>(i);
    }
    return static_cast<int>(_inlist.size()) - 1;
}

float ToolCore::ListLerp(const std::vector<float>& _inlist, float _value) {
    return PathAt(_inlist, _value);
}

engine::Vector3 ToolCore::ListLerp(const std::vector<engine::Vector3>& _inlist, float _value) {
    return PathAt(_inlist, _value);
}

engine::Color ToolCore::ListLerp(const std::vector<engine::Color>& _inlist, float _value) {
    return PathAt(_inlist, _value);
}

std::string ToolCore::GetGuid() {
    std::string text = engine::IdentifierSource::NewGuid().ToString();
    std::erase(text, '-');
    return text;
}

std::string ToolCore::GenerateID(int _length) {
    std::string id;
    for (int i = 0; i < _length; ++i) {
        // Relies on the integer Range leaving out its upper bound, since size() is one past the
        // last character.
        const int index = engine::Random::Range(0, static_cast<int>(kIdCharacters.size()));
        id += kIdCharacters[static_cast<std::size_t>(index)];
    }
    return id;
}

int ToolCore::GetRandomGlobalSeed(int min, int max) {
    // The counter wraps around in 32 bits: computed unsigned, where wrapping is defined.
    const auto tick = static_cast<std::uint32_t>(GetCurrentTimeTick() & 0xFFFF);
    const auto mixed = static_cast<std::int32_t>(static_cast<std::uint32_t>(Seeds) + tick);
    const std::int32_t seventh = mixed / 7;
    // Seeds becomes mixed times its own seventh, so 70 gives 70 * 10 = 700. This happens before
    // the range check: a call with max below min still moves the sequence on.
    Seeds = static_cast<std::int32_t>(static_cast<std::uint32_t>(mixed) *
                                      static_cast<std::uint32_t>(seventh));
    if (max < min) return min;
    if (Seeds == INT_MAX) return 0;
    std::mt19937 generator(static_cast<std::uint32_t>(Seeds));
    // Widened to 64 bits before subtracting, because the distance between two ints may not fit an
    // int. As the offset stays below the span, max itself is not drawn; from 10 to 20, a draw of
    // 2^31 gives 15.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // A 32-bit draw scaled onto the span: the same sequence for the same seed everywhere.
    const auto offset = (static_cast<std::uint64_t>(generator()) * span) >> 32;
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(offset));
}
