/*
 * Evaluates easing equations and smoothed paths. The constructor asks GetEasingFunction for one
 * bound function per key and stores it in a map; GetEaseFunction hands out copies, which call back
 * into this object's equation methods. The equations keep no state: they take the change c = end -
 * start, scale it by a curve that runs from about 0 to about 1, and add start. The path helpers
 * stand apart from the table: control points are generated first, then interpolated, then drawn.
 */
#include "framework/utils/tween/EaseTween.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "framework/core/ex/Ex.h"

using engine::Mathf;
using engine::Vector3;

namespace {

constexpr float kHalfPi = 1.5707964f;
constexpr float kTwoPi = 6.2831855f;
constexpr float kPi = 3.14159274f;

// The elastic equations: period 0.3, phase a quarter period, the change itself as amplitude.
constexpr float kElasticPeriod = 0.3f;
// A quarter period makes the wave start at sin(-pi/2) = -1, so that easeOutElastic tends to -c + c
// + start = start near progress 0.
constexpr float kElasticPhase = 0.075f;
// The back equations' overshoot, and that overshoot × 1.525 for the in-out form.
constexpr float kBack = 1.70158f;
// One more than the overshoot, so that the in form reaches 2.70158 - 1.70158 = 1 at progress 1.
constexpr float kBackPlusOne = 2.70158f;
constexpr float kInOutBack = 2.5949094f;
constexpr float kInOutBackPlusOne = 3.5949094f;

float Pow2(float exponent) {
    return std::pow(2.0f, exponent);
}

// At u = 1 the argument is about 3.083 periods, whose sine is 0.5, so the wave does not vanish at
// the far end.
float ElasticWave(float u) {
    return std::sin((u - kElasticPhase) * kTwoPi / kElasticPeriod);
}

}  // namespace

// The bound functions point at this object, so copies handed out from the table depend on this
// static staying alive.
EaseTween& EaseTween::instance() {
    static EaseTween table;
    return table;
}

EaseTween::EaseTween() {
    // The loop includes punch, for which GetEasingFunction returns an empty function: the key
    // exists but its entry cannot be called.
    for (int key = 0; key <= static_cast<int>(EaseType::punch); ++key) {
        const auto type = static_cast<EaseType>(key);
        mEaseDic.emplace(type, GetEasingFunction(type));
    }
}

EasingFunction EaseTween::GetEaseFunction(EaseType type) const {
    const auto found = mEaseDic.find(type);
    // Callers must test the result first: calling an empty std::function throws
    // std::bad_function_call.
    return found == mEaseDic.end() ? EasingFunction() : found->second;
}

EasingFunction EaseTween::GetEasingFunction(EaseType type) {
    using Equation = float (EaseTween::*)(float, float, float) const;
    // The position in this array is the EaseType number, so the two orders must change together;
    // linear sits at 21 and easeInOutElastic at 31. The array is static because the returned
    // function keeps a pointer into it.
    static constexpr Equation kEquations[] = {
        &EaseTween::easeInQuad,     &EaseTween::easeOutQuad,      &EaseTween::easeInOutQuad,
        &EaseTween::easeInCubic,    &EaseTween::easeOutCubic,     &EaseTween::easeInOutCubic,
        &EaseTween::easeInQuart,    &EaseTween::easeOutQuart,     &EaseTween::easeInOutQuart,
        &EaseTween::easeInQuint,    &EaseTween::easeOutQuint,     &EaseTween::easeInOutQuint,
        &EaseTween::easeInSine,     &EaseTween::easeOutSine,      &EaseTween::easeInOutSine,
        &EaseTween::easeInExpo,     &EaseTween::easeOutExpo,      &EaseTween::easeInOutExpo,
        &EaseTween::easeInCirc,     &EaseTween::easeOutCirc,      &EaseTween::easeInOutCirc,
        &EaseTween::linear,         &EaseTween::spring,           &EaseTween::easeInBounce,
        &EaseTween::easeOutBounce,  &EaseTween::easeInOutBounce,  &EaseTween::easeInBack,
        &EaseTween::easeOutBack,    &EaseTween::easeInOutBack,    &EaseTween::easeInElastic,
        &EaseTween::easeOutElastic, &EaseTween::easeInOutElastic,
    };
    const int key = static_cast<int>(type);
    // The key is checked before it is used as an index; punch, at 32, equals the array's size and
    // is turned away here.
    if (key < 0 || key >= static_cast<int>(std::size(kEquations))) return {};
    // Two plain pointers, which std::function holds in place: every tween copies its easing
    // when it starts, and a member pointer captured by value would allocate on each copy.
    const Equation* equation = &kEquations[key];
    return [this, equation](float start, float end, float value) {
        return (this->*(*equation))(start, end, value);
    };
}

float EaseTween::easeInQuad(float start, float end, float value) const {
    const float c = end - start;
    return c * value * value + start;
}

float EaseTween::easeOutQuad(float start, float end, float value) const {
    const float c = end - start;
    // From 0 to 10 at progress 0.5 this gives -10 * 0.5 * -1.5 = 7.5, where easeInQuad gives 2.5.
    return -c * value * (value - 2.0f) + start;
}

float EaseTween::easeInOutQuad(float start, float end, float value) const {
    const float c = end - start;
    // The in-out forms stretch progress to 0..2, so that each half of the run spans one unit of w.
    const float w = value / 0.5f;
    if (w < 1.0f) return c / 2.0f * w * w + start;
    const float u = w - 1.0f;
    // At u = 0 the bracket is -1, giving c / 2, and at u = 1 it is -2, giving c: the halves meet
    // at the middle.
    return -c / 2.0f * (u * (u - 2.0f) - 1.0f) + start;
}

float EaseTween::easeInCubic(float start, float end, float value) const {
    const float c = end - start;
    return c * value * value * value + start;
}

float EaseTween::easeOutCubic(float start, float end, float value) const {
    const float c = end - start;
    // Shifted progress runs from -1 to 0, which turns the in curve round so that it slows towards
    // the end; at 0.5 the factor is 1 - 0.125 = 0.875.
    const float u = value - 1.0f;
    return c * (u * u * u + 1.0f) + start;
}

float EaseTween::easeInOutCubic(float start, float end, float value) const {
    const float c = end - start;
    const float w = value / 0.5f;
    if (w < 1.0f) return c / 2.0f * w * w * w + start;
    // Here u runs from -1 to 0, so the second half starts at c / 2 * (-1 + 2), where the first
    // half stopped.
    const float u = w - 2.0f;
    return c / 2.0f * (u * u * u + 2.0f) + start;
}

float EaseTween::easeInQuart(float start, float end, float value) const {
    const float c = end - start;
    return c * value * value * value * value + start;
}

float EaseTween::easeOutQuart(float start, float end, float value) const {
    const float c = end - start;
    const float u = value - 1.0f;
    // An even power loses the sign of u, hence the negated c and the -1, unlike the cubic and
    // quintic forms; at 0.5 the factor is -(0.0625 - 1) = 0.9375.
    return -c * (u * u * u * u - 1.0f) + start;
}

float EaseTween::easeInOutQuart(float start, float end, float value) const {
    const float c = end - start;
    const float w = value / 0.5f;
    if (w < 1.0f) return c / 2.0f * w * w * w * w + start;
    const float u = w - 2.0f;
    return -c / 2.0f * (u * u * u * u - 2.0f) + start;
}

float EaseTween::easeInQuint(float start, float end, float value) const {
    const float c = end - start;
    return c * value * value * value * value * value + start;
}

float EaseTween::easeOutQuint(float start, float end, float value) const {
    const float c = end - start;
    const float u = value - 1.0f;
    return c * (u * u * u * u * u + 1.0f) + start;
}

float EaseTween::easeInOutQuint(float start, float end, float value) const {
    const float c = end - start;
    const float w = value / 0.5f;
    if (w < 1.0f) return c / 2.0f * w * w * w * w * w + start;
    const float u = w - 2.0f;
    return c / 2.0f * (u * u * u * u * u + 2.0f) + start;
}

float EaseTween::easeInSine(float start, float end, float value) const {
    const float c = end - start;
    // The cosine falls from 1 to about 0, so -c * cos + c grows from 0 to about c.
    return -c * std::cos(value * kHalfPi) + c + start;
}

float EaseTween::easeOutSine(float start, float end, float value) const {
    const float c = end - start;
    return c * std::sin(value * kHalfPi) + start;
}

float EaseTween::easeInOutSine(float start, float end, float value) const {
    const float c = end - start;
    return -c / 2.0f * (std::cos(kPi * value) - 1.0f) + start;
}

float EaseTween::easeInExpo(float start, float end, float value) const {
    const float c = end - start;
    // At progress 0 the factor is 2^-10, about 0.001, so a run from 0 to 10 begins near 0.01 and
    // not exactly on start.
    return c * Pow2(10.0f * (value - 1.0f)) + start;
}

float EaseTween::easeOutExpo(float start, float end, float value) const {
    const float c = end - start;
    // The mirror of easeInExpo: exact at progress 0, but at 1 the factor is about 0.999, so a
    // caller that needs the exact end must set it.
    return c * (1.0f - Pow2(-10.0f * value)) + start;
}

float EaseTween::easeInOutExpo(float start, float end, float value) const {
    const float c = end - start;
    const float w = value / 0.5f;
    if (w < 1.0f) return c / 2.0f * Pow2(10.0f * (w - 1.0f)) + start;
    return c / 2.0f * (2.0f - Pow2(-10.0f * (w - 1.0f))) + start;
}

float EaseTween::easeInCirc(float start, float end, float value) const {
    const float c = end - start;
    // Progress must stay within -1 to 1: beyond that the root is taken of a negative number and
    // the result is NaN.
    return -c * (std::sqrt(1.0f - value * value) - 1.0f) + start;
}

float EaseTween::easeOutCirc(float start, float end, float value) const {
    const float c = end - start;
    const float u = value - 1.0f;
    // The root is real for progress from 0 to 2, since u must stay within -1 to 1.
    return c * std::sqrt(1.0f - u * u) + start;
}

float EaseTween::easeInOutCirc(float start, float end, float value) const {
    const float c = end - start;
    const float w = value / 0.5f;
    if (w < 1.0f) return -c / 2.0f * (std::sqrt(1.0f - w * w) - 1.0f) + start;
    const float u = w - 2.0f;
    return c / 2.0f * (std::sqrt(1.0f - u * u) + 1.0f) + start;
}

float EaseTween::linear(float start, float end, float value) const {
    return start + (end - start) * Mathf::Clamp01(value);
}

float EaseTween::spring(float start, float end, float value) const {
    // The clamp also protects the power below: a negative base with the exponent 2.2 would give
    // NaN.
    const float p = Mathf::Clamp01(value);
    const float k = (std::sin(p * kPi * (0.2f + 2.5f * p * p * p)) * std::pow(1.0f - p, 2.2f) + p) *
                    (1.0f + 1.2f * (1.0f - p));
    return start + (end - start) * k;
}

float EaseTween::easeInBounce(float start, float end, float value) const {
    const float c = end - start;
    // The out bounce played backwards and turned upside down. It is evaluated from 0 to c so that
    // start is added just once.
    return c - easeOutBounce(0.0f, c, 1.0f - value) + start;
}

float EaseTween::easeOutBounce(float start, float end, float value) const {
    const float c = end - start;
    // Four parabolas of equal steepness, the later ones with their low points at 0.75, 0.9375 and
    // 0.984375 of the change. Neighbours meet at the full change: at 0.36363637 this one gives
    // 7.5625 * 0.1322 = 1.
    if (value < 0.36363637f) return c * (7.5625f * value * value) + start;
    if (value < 0.72727275f) {
        const float u = value - 0.54545456f;
        return c * (7.5625f * u * u + 0.75f) + start;
    }
    // This breakpoint is compared in double precision.
    if (static_cast<double>(value) < 0.9090909090909091) {
        const float u = value - 0.8181818f;
        return c * (7.5625f * u * u + 0.9375f) + start;
    }
    // The last arc is centred at 0.95454544, so that progress 1 gives 7.5625 * 0.002066 + 0.984375
    // = 1.
    const float u = value - 0.95454544f;
    return c * (7.5625f * u * u + 0.984375f) + start;
}

float EaseTween::easeInOutBounce(float start, float end, float value) const {
    const float c = end - start;
    // The argument runs from 1 down to 0, which makes this half a half-height easeInBounce.
    if (value < 0.5f) return 0.5f * (c - easeOutBounce(0.0f, c, 1.0f - 2.0f * value)) + start;
    return 0.5f * easeOutBounce(0.0f, c, 2.0f * value - 1.0f) + 0.5f * c + start;
}

float EaseTween::easeInBack(float start, float end, float value) const {
    const float c = end - start;
    // The bracket is negative below progress 0.63 (1.70158 / 2.70158), so the value first moves
    // away from end; at 0.5 the factor is about -0.088.
    return c * value * value * (kBackPlusOne * value - kBack) + start;
}

float EaseTween::easeOutBack(float start, float end, float value) const {
    const float c = end - start;
    const float u = value - 1.0f;
    // The added term is positive once progress passes about 0.37, so the value runs past end and
    // then comes back to it.
    return c * (u * u * (kBackPlusOne * u + kBack) + 1.0f) + start;
}

float EaseTween::easeInOutBack(float start, float end, float value) const {
    const float c = end - start;
    const float w = value / 0.5f;
    // At w = 1 the bracket would be 3.5949094 - 2.5949094 = 1, giving c / 2, which is also where
    // the second half starts.
    if (w < 1.0f) return c / 2.0f * (w * w * (kInOutBackPlusOne * w - kInOutBack)) + start;
    const float u = w - 2.0f;
    return c / 2.0f * (u * u * (kInOutBackPlusOne * u + kInOutBack) + 2.0f) + start;
}

// The elastic equations return their end points exactly instead of evaluating the wave there.
float EaseTween::easeInElastic(float start, float end, float value) const {
    const float c = end - start;
    // The wave would give a factor of about -0.0005 here (2^-10 times 0.5, negated).
    if (value == 0.0f) return start;
    if (value == 1.0f) return start + c;
    const float u = value - 1.0f;
    return -(c * Pow2(10.0f * u) * ElasticWave(u)) + start;
}

float EaseTween::easeOutElastic(float start, float end, float value) const {
    const float c = end - start;
    if (value == 0.0f) return start;
    // Without this, the remaining wave would leave the value about 0.0005 c past the end.
    if (value == 1.0f) return start + c;
    return c * Pow2(-10.0f * value) * ElasticWave(value) + c + start;
}

float EaseTween::easeInOutElastic(float start, float end, float value) const {
    const float c = end - start;
    if (value == 0.0f) return start;
    const float w = value / 0.5f;
    // Dividing by 0.5 is exact in binary floating point, so this matches progress 1 exactly.
    if (w == 2.0f) return start + c;
    const float u = w - 1.0f;
    if (w < 1.0f) return -0.5f * (c * Pow2(10.0f * u) * ElasticWave(u)) + start;
    return c * Pow2(-10.0f * u) * ElasticWave(u) * 0.5f + c + start;
}

float EaseTween::clerp(float start, float end, float value) const {
    const float d = end - start;
    // Example: from 350 to 10 the difference is -340, so the angle climbs by 360 - 350 + 10 = 20
    // and ends at 370. The result is not wrapped back into 0 to 360.
    if (d < -180.0f) return start + (360.0f - start + end) * value;
    if (d > 180.0f) return start - (360.0f - end + start) * value;
    return start + d * value;
}

float EaseTween::punch(float amplitude, float value) const {
    // At 1 the formula would still leave about 0.00085 of the amplitude, so a shaken object would
    // not come to rest.
    if (value == 0.0f || value == 1.0f) return 0.0f;
    return amplitude * Pow2(-10.0f * value) * std::sin(value * kTwoPi / kElasticPeriod);
}

std::vector<Vector3> EaseTween::PathControlPointGenerator(const std::vector<Vector3>& path) {
    const std::size_t n = path.size();
    if (n < 2) {
        Ex::logError(
            "EaseTween.PathControlPointGenerator: a path needs at least 2 "
            "points, got " +
            std::to_string(n));
        return {};
    }
    std::vector<Vector3> points(n + 2);
    for (std::size_t i = 0; i < n; ++i) points[i + 1] = path[i];
    // Each end is extended by mirroring its neighbour.
    points[0] = path[0] + (path[0] - path[1]);
    points[n + 1] = path[n - 1] + (path[n - 1] - path[n - 2]);
    // A path that ends where it began is closed: the extra points wrap around.
    if ((path[0] - path[n - 1]).sqrMagnitude() < 1e-10f) {
        // points[n - 1] is the path's last point but one and points[2] its second, so the curve
        // passes the seam without a kink. A closed path A B C A becomes C A B C A B.
        points[0] = points[n - 1];
        points[n + 1] = points[2];
    }
    return points;
}

Vector3 EaseTween::Interp(const std::vector<Vector3>& pts, float t) {
    // The size is cast before the subtraction, so a short list gives a number below 1 and not a
    // wrapped unsigned one. Six control points make three sections.
    const int sections = static_cast<int>(pts.size()) - 3;
    if (sections < 1) {
        Ex::logError("EaseTween.Interp: a path needs at least 4 control points, got " +
                     std::to_string(pts.size()));
        return Vector3::zero;
    }
    // Without the upper limit t = 1 would read past the list: with three sections it floors to 3,
    // is cut to 2, and u becomes 1, the end of the last section.
    const int i = std::min(Mathf::FloorToInt(t * static_cast<float>(sections)), sections - 1);
    // A negative t stays in the first section and extrapolates with a negative u.
    const int at = std::max(i, 0);
    const float u = t * static_cast<float>(sections) - static_cast<float>(at);
    const Vector3 a = pts[at], b = pts[at + 1], c = pts[at + 2], d = pts[at + 3];
    // At u = 0 this reduces to b and at u = 1 to c, so the curve passes through the path's points;
    // a and d just shape the tangents.
    return 0.5f * ((-a + 3.0f * b - 3.0f * c + d) * (u * u * u) +
                   (2.0f * a - 5.0f * b + 4.0f * c - d) * (u * u) + (-a + c) * u + 2.0f * b);
}

void EaseTween::DrawPathHelper(const std::vector<Vector3>& path, engine::Color color) {
    const std::vector<Vector3> points = PathControlPointGenerator(path);
    if (points.empty()) return;
    // Twenty segments per path point, so four points draw 80 lines.
    const int steps = static_cast<int>(path.size()) * 20;
    Vector3 previous = Interp(points, 0.0f);
    for (int i = 1; i <= steps; ++i) {
        const Vector3 current = Interp(points, static_cast<float>(i) / static_cast<float>(steps));
        engine::Debug::DrawLine(current, previous, color);
        previous = current;
    }
}

void EaseTween::DrawLineHelper(const std::vector<Vector3>& line, engine::Color color) {
    // Starting at 1 means that an empty list or a single point draws nothing.
    for (std::size_t i = 1; i < line.size(); ++i) {
        engine::Debug::DrawLine(line[i - 1], line[i], color);
    }
}
