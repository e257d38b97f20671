#pragma once
// Rich-text markup read into runs of one style each.
//
// Tags: <color=#RRGGBB>, <color=#RRGGBBAA> or <color=name> (red, green, blue, white, black,
// yellow, cyan, magenta, grey, gray, orange, purple, brown, lime, navy, teal, silver, maroon,
// olive, aqua, fuchsia; the value may be quoted) ... </color>; <size=N> (whole pixels above 0)
// ... </size>; <b> ... </b>; <i> ... </i>. Tags nest and must close in reverse order. Anything
// else in angle brackets, a tag with a bad value, an opening tag never closed and a closing tag
// that does not close the innermost open one are shown as they stand, as text.
//
// A colour tag replaces the base colour; a size tag the base size.

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct TextStyle {
    Color color = Color::white;
    int size = 14;
    bool bold = false;
    bool italic = false;

    bool operator==(const TextStyle&) const = default;
};

struct TextRun {
    std::string text;
    TextStyle style;

    bool operator==(const TextRun&) const = default;
};

struct RichText {
    // Runs in order; neighbours of the same style are joined, empty runs left out.
    static std::vector<TextRun> Parse(std::string_view text, const TextStyle& base);
    // One run of the whole text, for texts with rich text switched off.
    static std::vector<TextRun> Plain(std::string_view text, const TextStyle& base);
    // The text as shown: tags that apply removed.
    static std::string StripTags(std::string_view text);
};

}  // namespace engine
