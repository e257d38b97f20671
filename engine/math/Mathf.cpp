/*
 * Implements the scalar math helpers, mostly as thin layers over the standard library. The
 * conversions to int round first and then pass through TruncToInt; it and TruncToLong share one
 * checked template that logs and saturates values the integer cannot hold. The interpolation and
 * angle helpers build on Clamp01 and Repeat, so a change to either reaches several others.
 */
#include "engine/math/Mathf.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/log/Debug.h"

namespace engine {

// The views point at string literals, so callers may keep them.
std::string_view Mathf::NonFiniteName(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return {};
}

namespace {

std::string NumberText(double value) {
    if (const std::string_view name = Mathf::NonFiniteName(value); !name.empty()) {
        return std::string(name);
    }
    // The shortest form of a double takes at most 24 characters, so the buffer suffices.
    // std::to_chars writes no terminator, which is why the string is built from a pointer range.
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, written.ptr);
}

// Truncates `value` into Integer's range. `above` and `below` are the first doubles outside it:
// every double strictly between them truncates to a representable value.
template <typename Integer>
Integer CheckedTrunc(double value, double above, double below, const char* operation) {
    using Limits = std::numeric_limits<Integer>;
    // NaN fails both comparisons here and both below, so it keeps the initial 0 and the "no
    // integer value" text.
    if (value < above && value > below) return static_cast<Integer>(value);
    Integer saturated = 0;
    std::string fault = " has no integer value; ";
    if (value >= above) {
        saturated = Limits::max();
        fault = " is above the range; ";
    } else if (value <= below) {
        saturated = Limits::min();
        fault = " is below the range; ";
    }
    Debug::LogError(std::string("Mathf.") + operation + ": " + NumberText(value) + fault +
                    std::to_string(saturated));
    return saturated;
}

}  // namespace

int Mathf::TruncToInt(double value) {
    // The lower limit is one below the smallest int because -2147483648.5 still truncates to a
    // representable value.
    return CheckedTrunc<int>(value, 2147483648.0, -2147483649.0, "TruncToInt");
}

// The upper limit is 2^63 itself, which a double holds exactly; the largest 64-bit integer, 2^63 -
// 1, has no exact double.
std::int64_t Mathf::TruncToLong(double value) {
    // Doubles next to -2^63 are 2048 apart, so the first one below it is already outside.
    return CheckedTrunc<std::int64_t>(value, 9223372036854775808.0, -9223372036854777856.0,
                                      "TruncToLong");
}

float Mathf::Round(float f) {
    return std::nearbyint(f);
}
int Mathf::RoundToInt(float f) {
    // 2.5 gives 2 and 3.5 gives 4.
    return TruncToInt(std::nearbyint(f));
}
float Mathf::Floor(float f) {
    return std::floor(f);
}
int Mathf::FloorToInt(float f) {
    // Truncation alone would turn -1.5 into -1; taking the floor first gives -2.
    return TruncToInt(std::floor(f));
}
float Mathf::Ceil(float f) {
    return std::ceil(f);
}
int Mathf::CeilToInt(float f) {
    return TruncToInt(std::ceil(f));
}

float Mathf::Clamp(float value, float min, float max) {
    // A NaN value fails both tests and is returned as NaN.
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

int Mathf::Clamp(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

float Mathf::Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

float Mathf::Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
float Mathf::LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

float Mathf::InverseLerp(float a, float b, float value) {
    // Equal ends would divide by zero. Reversed ends work: from 10 to 0, the value 2.5 gives -7.5
    // / -10 = 0.75.
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Landing exactly on the target prevents overshooting: with a step of 3 towards 10, 0 goes to
    // 3 and 9 goes to 10. A negative maxDelta skips this and moves away from the target.
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // Replaces t by its eased value, whose slope is zero at both ends, before the plain blend
    // below.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::DeltaAngle(float current, float target) {
    // Repeat gives the forward turn, and one longer than half a circle is taken backwards: 350 to
    // 10 gives 20, while 10 to 350 gives 340 and then -20.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::LerpAngle(float a, float b, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360, not 0.
    return a + DeltaAngle(a, b) * Clamp01(t);
}

bool Mathf::Approximately(float a, float b) {
    // The comparison is strict, so the Epsilon term is what lets two zeros count as equal.
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

float Mathf::Repeat(float t, float length) {
    // The floor also brings negative values into range: -1 with length 3 gives -1 + 3 = 2. The
    // clamp catches results that rounding pushes just outside.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    // One full cycle is out and back, hence twice the length: 5 with length 3 stays 5, and 3 - |5
    // - 3| gives 1.
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
}

float Mathf::Sign(float f) {
    // NaN fails the comparison and gives -1.
    return f >= 0.0f ? 1.0f : -1.0f;
}
float Mathf::Abs(float f) {
    return std::fabs(f);
}
// INT_MIN has no positive counterpart; it stays INT_MIN (computed in unsigned, so it wraps).
int Mathf::Abs(int value) {
    const unsigned bits = static_cast<unsigned>(value);
    const unsigned magnitude = value < 0 ? 0u - bits : bits;
    return static_cast<int>(magnitude);
}

float Mathf::Min(float a, float b) {
    // With NaN the order of arguments matters: a NaN `a` returns b, and a NaN `b` returns NaN. The
    // other two-value Min and Max for floats behave alike.
    return a < b ? a : b;
}
int Mathf::Min(int a, int b) {
    return a < b ? a : b;
}
float Mathf::Max(float a, float b) {
    return a > b ? a : b;
}
int Mathf::Max(int a, int b) {
    return a > b ? a : b;
}

// An empty list gives 0 rather than reading past its end.
float Mathf::Min(std::initializer_list<float> values) {
    return values.size() == 0 ? 0.0f : std::min(values);
}
int Mathf::Min(std::initializer_list<int> values) {
    return values.size() == 0 ? 0 : std::min(values);
}
float Mathf::Max(std::initializer_list<float> values) {
    return values.size() == 0 ? 0.0f : std::max(values);
}
int Mathf::Max(std::initializer_list<int> values) {
    return values.size() == 0 ? 0 : std::max(values);
}

float Mathf::Sqrt(float f) {
    return std::sqrt(f);
}
float Mathf::Pow(float f, float p) {
    return std::pow(f, p);
}
float Mathf::Exp(float power) {
    return std::exp(power);
}
float Mathf::Log(float f) {
    return std::log(f);
}
float Mathf::Log(float f, float base) {
    // Change of base: log(8) / log(2) gives 3, up to rounding.
    return std::log(f) / std::log(base);
}
float Mathf::Log10(float f) {
    return std::log10(f);
}
float Mathf::Sin(float radians) {
    return std::sin(radians);
}
float Mathf::Cos(float radians) {
    return std::cos(radians);
}
float Mathf::Tan(float radians) {
    return std::tan(radians);
}
float Mathf::Asin(float f) {
    // Inputs outside -1 to 1 give NaN, as they do for Acos.
    return std::asin(f);
}
float Mathf::Acos(float f) {
    return std::acos(f);
}
float Mathf::Atan(float f) {
    return std::atan(f);
}
float Mathf::Atan2(float y, float x) {
    // Takes y before x and uses both signs to pick the quadrant, so x = 0 needs no special case.
    return std::atan2(y, x);
}

}  // namespace engine
