/*
 * Fixes the integer value of each easing curve and describes the enumerators to Boost, so that
 * code can list them or match them by name at compile time.
 */
#pragma once
// The keys of the easing table (EaseTween). Game code passes them as plain integers; `punch` is
// a key without an equation.

#include <boost/describe/enum.hpp>
#include <cstdint>

// Renumbering an enumerator would silently change the curve chosen by callers that pass raw
// integers.
enum class EaseType : std::int32_t {
    easeInQuad = 0,
    easeOutQuad = 1,
    // Up to 20 the keys run in threes (in, out, in-out): 14 is 4 * 3 + 2, the in-out form of the
    // fifth family, sine.
    easeInOutQuad = 2,
    easeInCubic = 3,
    easeOutCubic = 4,
    easeInOutCubic = 5,
    easeInQuart = 6,
    easeOutQuart = 7,
    easeInOutQuart = 8,
    easeInQuint = 9,
    easeOutQuint = 10,
    easeInOutQuint = 11,
    easeInSine = 12,
    easeOutSine = 13,
    easeInOutSine = 14,
    easeInExpo = 15,
    easeOutExpo = 16,
    easeInOutExpo = 17,
    easeInCirc = 18,
    easeOutCirc = 19,
    easeInOutCirc = 20,
    linear = 21,
    spring = 22,
    // The threes resume here, offset by 23.
    easeInBounce = 23,
    easeOutBounce = 24,
    easeInOutBounce = 25,
    easeInBack = 26,
    easeOutBack = 27,
    easeInOutBack = 28,
    easeInElastic = 29,
    easeOutElastic = 30,
    easeInOutElastic = 31,
    // ValueTween runs this key as linear.
    punch = 32,
};

// An enumerator left out here still compiles but is missing from the described list.
BOOST_DESCRIBE_ENUM(EaseType, easeInQuad, easeOutQuad, easeInOutQuad, easeInCubic, easeOutCubic,
                    easeInOutCubic, easeInQuart, easeOutQuart, easeInOutQuart, easeInQuint,
                    easeOutQuint, easeInOutQuint, easeInSine, easeOutSine, easeInOutSine,
                    easeInExpo, easeOutExpo, easeInOutExpo, easeInCirc, easeOutCirc, easeInOutCirc,
                    linear, spring, easeInBounce, easeOutBounce, easeInOutBounce, easeInBack,
                    easeOutBack, easeInOutBack, easeInElastic, easeOutElastic, easeInOutElastic,
                    punch)
