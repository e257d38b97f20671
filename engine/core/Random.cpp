/*
 * Turns draws into uniform numbers and points for two streams that share no state. A draw takes
 * the next queued script entry if there is one and asks the stream's generator otherwise, so
 * scripted draws leave the generator's sequence where it was. Floats and shapes build on unit
 * values; generated integers come from GeneratedBelow instead. The shape methods draw in a fixed
 * order, on which both a seed's results and a queued script depend.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <optional>
#include <random>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

constexpr std::uint32_t kDefaultSeed = 5489u;  // std::mt19937's own default
// 24 random bits divided by their maximum give floats from 0 to 1 inclusive, every one of
// them exactly representable before the division.
constexpr std::uint32_t kUnitBits = 24;
// (1 << 24) - 1 = 16777215 is the largest value GeneratedUnit's shift can leave, so the top draw
// divides to exactly 1.
constexpr float kUnitSteps = static_cast<float>((1u << kUnitBits) - 1u);

struct RandomState {
    std::mt19937 generator{kDefaultSeed};
    std::deque<ScriptedDraw> script;
};

template <RandomStream Stream>
RandomState& State() {
    static RandomState state;
    return state;
}

std::optional<ScriptedDraw> NextScripted(RandomState& state) {
    auto& script = state.script;
    if (script.empty()) return std::nullopt;
    const ScriptedDraw draw = script.front();
    script.pop_front();
    return draw;
}

float ClampUnit(float u) {
    // Negated because a comparison with NaN is false: u < 0.0f would let NaN through.
    if (!(u >= 0.0f)) return 0.0f;  // also NaN
    return u > 1.0f ? 1.0f : u;
}

float GeneratedUnit(RandomState& state) {
    const std::uint32_t bits = state.generator() >> (32u - kUnitBits);
    return static_cast<float>(bits) / kUnitSteps;
}

float ScriptedAsUnit(const ScriptedDraw& draw) {
    if (draw.kind == ScriptedDraw::Kind::Unit) return ClampUnit(draw.unit);
    return draw.integer <= 0 ? 0.0f : 1.0f;
}

float NextUnit(RandomState& state) {
    const std::optional<ScriptedDraw> scripted = NextScripted(state);
    return scripted ? ScriptedAsUnit(*scripted) : GeneratedUnit(state);
}

// Uniform in [0, span) without modulo bias: outputs from the incomplete last block of `span`
// values are drawn again.
std::uint64_t GeneratedBelow(RandomState& state, std::uint64_t span) {
    constexpr std::uint64_t kOutputs = std::uint64_t{1} << 32;
    // For span 10, 2^32 % 10 = 6, so the limit is 4294967290 and the six outputs from there up are
    // redrawn. The span must be at least 1, which Range's early return ensures. A redraw advances
    // the generator by more than one step.
    const std::uint64_t limit = kOutputs - kOutputs % span;
    std::uint64_t drawn = state.generator();
    while (drawn >= limit) drawn = state.generator();
    return drawn % span;
}

// Both ends exact: (1 - u)·a + u·b is a at u = 0 and b at u = 1; the clamp keeps rounding
// from stepping outside [a, b].
float UnitToRange(float u, float a, float b) {
    const float low = Mathf::Min(a, b);
    const float high = Mathf::Max(a, b);
    return Mathf::Clamp((1.0f - u) * a + u * b, low, high);
}

Vector2 UnitCircleAt(float angle) {
    return {Mathf::Cos(angle), Mathf::Sin(angle)};
}

}  // namespace

template <RandomStream Stream>
void RandomGenerator<Stream>::InitState(std::uint32_t seed) {
    // Only the generator restarts; entries still queued are taken first.
    State<Stream>().generator.seed(seed);
}

template <RandomStream Stream>
int RandomGenerator<Stream>::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // 64 bits, because the span of the full int range, 4294967295, overflows an int.
    const std::int64_t span = std::int64_t{maxExclusive} - minInclusive;
    const std::optional<ScriptedDraw> scripted = NextScripted(State<Stream>());
    std::int64_t offset = 0;
    if (!scripted) {
        offset = static_cast<std::int64_t>(
            GeneratedBelow(State<Stream>(), static_cast<std::uint64_t>(span)));
    } else if (scripted->kind == ScriptedDraw::Kind::Integer) {
        return Mathf::Clamp(scripted->integer, minInclusive, maxExclusive - 1);
    } else {
        const double scaled =
            std::floor(static_cast<double>(ClampUnit(scripted->unit)) * static_cast<double>(span));
        // Range(3, 8) has span 5: u = 0.5 gives floor(2.5) = 2 and so 5; u = 1 gives 5, one past
        // the last offset, which is cut to 4 and so gives 7.
        offset = std::min(static_cast<std::int64_t>(scaled), span - 1);
    }
    return static_cast<int>(minInclusive + offset);
}

template <RandomStream Stream>
float RandomGenerator<Stream>::Range(float minInclusive, float maxInclusive) {
    const std::optional<ScriptedDraw> scripted = NextScripted(State<Stream>());
    if (scripted && scripted->kind == ScriptedDraw::Kind::Integer) {
        return Mathf::Clamp(static_cast<float>(scripted->integer),
                            Mathf::Min(minInclusive, maxInclusive),
                            Mathf::Max(minInclusive, maxInclusive));
    }
    const float u = scripted ? ClampUnit(scripted->unit) : GeneratedUnit(State<Stream>());
    return UnitToRange(u, minInclusive, maxInclusive);
}

template <RandomStream Stream>
float RandomGenerator<Stream>::value() {
    return NextUnit(State<Stream>());
}

template <RandomStream Stream>
Vector2 RandomGenerator<Stream>::insideUnitCircle() {
    // The square root of a uniform radius² spreads the points evenly over the area.
    const float radius = Mathf::Sqrt(NextUnit(State<Stream>()));
    // A statement of its own, so that the radius is drawn before the angle; C++ leaves the order
    // of operands within one expression open.
    const float angle = NextUnit(State<Stream>()) * 2.0f * Mathf::PI;
    return UnitCircleAt(angle) * radius;
}

template <RandomStream Stream>
Vector3 RandomGenerator<Stream>::onUnitSphere() {
    // Archimedes: a uniform height on [-1, 1] and a uniform angle cover the sphere evenly.
    const float height = NextUnit(State<Stream>()) * 2.0f - 1.0f;
    const float angle = NextUnit(State<Stream>()) * 2.0f * Mathf::PI;
    // Radius of the sphere's cross-section at this height: 0.6 gives 0.8.
    const float ring = Mathf::Sqrt(Mathf::Max(0.0f, 1.0f - height * height));
    const Vector2 around = UnitCircleAt(angle) * ring;
    return {around.x, around.y, height};
}

template <RandomStream Stream>
Vector3 RandomGenerator<Stream>::insideUnitSphere() {
    const Vector3 direction = onUnitSphere();
    // Volume grows with the cube of the radius, so the cube root evens it out: a draw of 0.125
    // gives radius 0.5. onUnitSphere has already made its two draws by now.
    return direction * std::cbrt(NextUnit(State<Stream>()));
}

template <RandomStream Stream>
void RandomGenerator<Stream>::Script(std::initializer_list<ScriptedDraw> draws) {
    auto& script = State<Stream>().script;
    script.insert(script.end(), draws.begin(), draws.end());
}

template <RandomStream Stream>
void RandomGenerator<Stream>::ClearScript() {
    State<Stream>().script.clear();
}

template <RandomStream Stream>
std::size_t RandomGenerator<Stream>::scriptedRemaining() {
    return State<Stream>().script.size();
}

// The member definitions are visible only in this file, so these lines provide them to the others;
// a further stream needs its own line here and in the header.
template struct RandomGenerator<RandomStream::Game>;
template struct RandomGenerator<RandomStream::Presentation>;

}  // namespace engine
