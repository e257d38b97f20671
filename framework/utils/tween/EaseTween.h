#pragma once
// The table of easing equations: every eased value of the framework asks it for the equation of
// an EaseType and evaluates it as f(start, end, progress). Keys 0 to 31 have an equation; key 32
// (`punch`) is in the table without one, as is every key outside 0 to 32 absent from it.
//
// All arithmetic is single precision, with pi/2 = 1.5707964f and 2 pi = 6.2831855f; only
// `linear` and `spring` clamp their progress, so the others extrapolate beyond 0 to 1.
//
// Besides the table: `clerp` (angles the short way round), `punch` (a decaying shake around 0)
// and a Catmull-Rom path through a list of points with its debug drawing.

#include <functional>
#include <map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "framework/utils/tween/EaseType.h"

// f(start, end, progress); an empty function means "no equation".
using EasingFunction = std::function<float(float start, float end, float value)>;

class EaseTween {
public:
    // The one instance, built on first use.
    static EaseTween& instance();

    EaseTween();
    EaseTween(const EaseTween&) = delete;
    EaseTween& operator=(const EaseTween&) = delete;

    // The table's entry; empty for 32 and for any key outside 0 to 32.
    EasingFunction GetEaseFunction(EaseType type) const;
    // The equation of keys 0 to 31 bound to this instance; empty for any other key.
    EasingFunction GetEasingFunction(EaseType type);

    float easeInQuad(float start, float end, float value) const;
    float easeOutQuad(float start, float end, float value) const;
    float easeInOutQuad(float start, float end, float value) const;
    float easeInCubic(float start, float end, float value) const;
    float easeOutCubic(float start, float end, float value) const;
    float easeInOutCubic(float start, float end, float value) const;
    float easeInQuart(float start, float end, float value) const;
    float easeOutQuart(float start, float end, float value) const;
    float easeInOutQuart(float start, float end, float value) const;
    float easeInQuint(float start, float end, float value) const;
    float easeOutQuint(float start, float end, float value) const;
    float easeInOutQuint(float start, float end, float value) const;
    float easeInSine(float start, float end, float value) const;
    float easeOutSine(float start, float end, float value) const;
    float easeInOutSine(float start, float end, float value) const;
    float easeInExpo(float start, float end, float value) const;
    float easeOutExpo(float start, float end, float value) const;
    float easeInOutExpo(float start, float end, float value) const;
    float easeInCirc(float start, float end, float value) const;
    float easeOutCirc(float start, float end, float value) const;
    float easeInOutCirc(float start, float end, float value) const;
    float linear(float start, float end, float value) const;
    float spring(float start, float end, float value) const;
    float easeInBounce(float start, float end, float value) const;
    float easeOutBounce(float start, float end, float value) const;
    float easeInOutBounce(float start, float end, float value) const;
    float easeInBack(float start, float end, float value) const;
    float easeOutBack(float start, float end, float value) const;
    float easeInOutBack(float start, float end, float value) const;
    float easeInElastic(float start, float end, float value) const;
    float easeOutElastic(float start, float end, float value) const;
    float easeInOutElastic(float start, float end, float value) const;

    // Degrees, interpolated the short way round (not in the table).
    float clerp(float start, float end, float value) const;
    // amplitude * 2^(-10 value) * sin(value 2 pi / 0.3); exactly 0 at 0 and at 1 (not in the
    // table).
    float punch(float amplitude, float value) const;

    // Catmull-Rom path helpers. `pts` are control points: the path's points with one extra point
    // at each end (PathControlPointGenerator). Interp needs at least four control points; fewer
    // log an error and give the zero vector.
    static engine::Vector3 Interp(const std::vector<engine::Vector3>& pts, float t);
    static std::vector<engine::Vector3> PathControlPointGenerator(
        const std::vector<engine::Vector3>& path);
    // Debug lines through the smoothed path, and between consecutive points (Debug::DrawLine).
    static void DrawPathHelper(const std::vector<engine::Vector3>& path, engine::Color color);
    static void DrawLineHelper(const std::vector<engine::Vector3>& line, engine::Color color);

private:
    std::map<EaseType, EasingFunction> mEaseDic;
};
