// Colour texts: any text gives a colour with every channel in [0, 1], or leaves the colour as it
// was.

#include "engine/math/ColorUtility.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::Color before{0.25f, 0.5f, 0.75f, 0.125f};
    engine::Color color = before;
    if (!engine::ColorUtility::TryParseHtmlString(fuzzing::AsText(data, size), color)) {
        fuzzing::Require(color.r == before.r && color.g == before.g && color.b == before.b &&
                             color.a == before.a,
                         "a refused text leaves the colour");
        return 0;
    }
    for (const float channel : {color.r, color.g, color.b, color.a})
        fuzzing::Require(channel >= 0.0f && channel <= 1.0f, "channels lie in [0, 1]");
    return 0;
}
