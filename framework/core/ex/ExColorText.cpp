/*
 * Turns colours into hex digit text and reads colours back from HTML colour text. Both writers
 * scale each channel by 255 through their own helper, then share HexByte, which clamps the result
 * and takes its digits from the lower- or upper-case table.
 */
#include <algorithm>

#include "engine/math/ColorUtility.h"
#include "engine/math/Mathf.h"
#include "framework/core/ex/Ex.h"

namespace {

// Two hex digits of a channel value clamped to a byte.
std::string HexByte(int value, const char* digits) {
    const int byte = std::clamp(value, 0, 255);
    return {digits[byte >> 4], digits[byte & 15]};
}

constexpr const char* kLower = "0123456789abcdef";
constexpr const char* kUpper = "0123456789ABCDEF";

// The two helpers can differ by one for the same channel: 0.5 scales to 127.5, which gives 127
// ("7f") here and 128 ("80") in Rounded.
int Truncated(float channel) {
    return engine::Mathf::TruncToInt(channel * 255.0f);
}
int Rounded(float channel) {
    return engine::Mathf::RoundToInt(channel * 255.0f);
}

}  // namespace

std::string Ex::codeStr(engine::Color color) {
    return HexByte(Truncated(color.r), kLower) + HexByte(Truncated(color.g), kLower) +
           HexByte(Truncated(color.b), kLower) + HexByte(Truncated(color.a), kLower);
}

std::string Ex::colorToStr(engine::Color color) {
    return HexByte(Rounded(color.r), kUpper) + HexByte(Rounded(color.g), kUpper) +
           HexByte(Rounded(color.b), kUpper);
}

engine::Color Ex::strColor(std::string_view str) {
    engine::Color color = engine::Color::white;
    if (!engine::ColorUtility::TryParseHtmlString(str, color)) {
        engine::Debug::LogError("Ex.strColor: \"" + std::string(str) + "\" is no colour");
        // Returns white afresh, so the result does not depend on what the failed parse left in
        // color.
        return engine::Color::white;
    }
    return color;
}
