#pragma once
// Colours from HTML colour texts, as rich text and style sheets write them:
//   "#rgb", "#rgba"          one hex digit per channel, doubled ("#f80" is "#ff8800")
//   "#rrggbb", "#rrggbbaa"   two per channel
//   a colour name            red, cyan, blue, darkblue, lightblue, purple, yellow, lime,
//                            fuchsia, white, silver, grey, gray, black, orange, brown, maroon,
//                            green, olive, navy, teal, aqua, magenta (any letter case)
// Hex digits may be of either case; alpha is opaque when not given.

#include <string_view>

#include "engine/math/Color.h"

namespace engine {

struct ColorUtility {
    // False, leaving `color` as it was, for a text that is none of the forms above.
    static bool TryParseHtmlString(std::string_view text, Color& color);
};

}  // namespace engine
