#pragma once
// Single-precision scalar helpers with the semantics the game was written against.
//
// Rounding to integers sends halves to even (std::nearbyint under the default rounding mode).
// Every float-to-integer conversion goes through TruncToInt (32 bits) or TruncToLong (64 bits:
// money, time stamps), because a plain cast of NaN or of a value outside the integer's range is
// undefined behaviour in C++. Such a value is a fault in the formula that made it, so it writes
// one error line and saturates:
//   NaN                   0        "Mathf.TruncToInt: NaN has no integer value; 0"
//   +Infinity, too large  maximum  "Mathf.TruncToInt: 3e+09 is above the range; 2147483647"
//   -Infinity, too small  minimum  "Mathf.TruncToLong: -Infinity is below the range; -92..."
// A value that truncates into the range (2147483647.9 for an int) is no fault. RoundToInt,
// FloorToInt and CeilToInt round first, then truncate with the same checks.

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string_view>

namespace engine {

struct Mathf {
    static constexpr float PI = 3.14159274f;
    static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
    static constexpr float Rad2Deg = 1.0f / Deg2Rad;
    // The smallest positive float (a denormal), 1.401298e-45.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    // Truncate toward zero, checked as above.
    static int TruncToInt(double value);
    static int TruncToInt(float value) { return TruncToInt(static_cast<double>(value)); }
    static std::int64_t TruncToLong(double value);
    static std::int64_t TruncToLong(float value) { return TruncToLong(static_cast<double>(value)); }

    // "NaN", "Infinity" or "-Infinity": how a value that is not finite is written, here for the
    // math folder's own error lines and the number form of every text (NumberText.h). Empty for
    // a finite value.
    static std::string_view NonFiniteName(double value);

    static float Round(float f);     // half to even
    static int RoundToInt(float f);  // half to even, then TruncToInt's limits
    static float Floor(float f);
    static int FloorToInt(float f);
    static float Ceil(float f);
    static int CeilToInt(float f);

    static float Clamp(float value, float min, float max);
    static int Clamp(int value, int min, int max);
    static float Clamp01(float value);

    static float Lerp(float a, float b, float t);  // t clamped to [0, 1]
    static float LerpUnclamped(float a, float b, float t);
    static float InverseLerp(float a, float b, float value);  // 0 when a == b
    static float MoveTowards(float current, float target, float maxDelta);
    static float SmoothStep(float from, float to, float t);
    static float DeltaAngle(float current, float target);  // shortest difference, in (-180, 180]
    static float LerpAngle(float a, float b, float t);

    // True when a and b differ by less than a millionth of the larger magnitude (or by a few
    // denormal steps near zero).
    static bool Approximately(float a, float b);

    static float Repeat(float t, float length);    // t wrapped into [0, length]
    static float PingPong(float t, float length);  // t bouncing between 0 and length

    static float Sign(float f);  // 1 for zero and positives, -1 for negatives
    static float Abs(float f);
    static int Abs(int value);
    static float Min(float a, float b);
    static int Min(int a, int b);
    static float Min(std::initializer_list<float> values);  // 0 for an empty list
    static int Min(std::initializer_list<int> values);      // 0 for an empty list
    static float Max(float a, float b);
    static int Max(int a, int b);
    static float Max(std::initializer_list<float> values);  // 0 for an empty list
    static int Max(std::initializer_list<int> values);      // 0 for an empty list

    static float Sqrt(float f);
    static float Pow(float f, float p);
    static float Exp(float power);
    static float Log(float f);
    static float Log(float f, float base);
    static float Log10(float f);
    static float Sin(float radians);
    static float Cos(float radians);
    static float Tan(float radians);
    static float Asin(float f);
    static float Acos(float f);
    static float Atan(float f);
    static float Atan2(float y, float x);
};

}  // namespace engine
