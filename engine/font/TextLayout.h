#pragma once
// Lays out styled runs (RichText.h) into lines.
//
// Line breaking: an explicit "\n" always breaks. With wrapping on, a line ends before the
// character that would make it wider than the width, at the last place a break is allowed:
// after a space (Latin words break at spaces), or next to a wide (CJK) character, since Chinese
// text may break between any two characters, except before closing punctuation such as "，" or
// "。" and after opening punctuation such as "（". A word wider than the whole line is cut
// between characters. Spaces at a line's end hang past the edge and do not count in its width;
// those that start a wrapped line are dropped.
//
// Metrics: a line is as high as the line height of its largest size; each line after the first
// starts lineSpacing line heights below the one before, so n lines of one size and spacing 1
// are n line heights high. Kerning is not applied.

#include <string>
#include <vector>

#include "engine/font/FontMetrics.h"
#include "engine/font/RichText.h"

namespace engine {

struct TextLayoutSettings {
    bool wrap = true;
    float width = 0.0f;  // the width to wrap at
    float lineSpacing = 1.0f;
    int emptyLineSize = 14;  // the size a line without characters is measured at

    bool operator==(const TextLayoutSettings&) const = default;
};

struct LaidOutRun {
    std::string text;
    TextStyle style;
    float x = 0.0f;  // from the line's left end
    float width = 0.0f;
};

struct LaidOutLine {
    std::vector<LaidOutRun> runs;
    float width = 0.0f;
    float height = 0.0f;
    float ascent = 0.0f;
    float top = 0.0f;  // down from the top of the text
};

struct TextLayoutResult {
    std::vector<LaidOutLine> lines;
    float width = 0.0f;  // of the widest line
    float height = 0.0f;
};

struct TextLayout {
    static TextLayoutResult Layout(const std::vector<TextRun>& runs,
                                   const TextLayoutSettings& settings, const FontMetrics& metrics);
};

}  // namespace engine
