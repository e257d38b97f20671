/*
 * Breaks styled runs into lines and gives each line its place. Layout first decodes all runs into
 * one flat list of characters with their advances, so that a break can be judged across run
 * borders. It then walks the list once, remembering the last allowed break, and hands each
 * finished range to LineBuilder::Emit, which regroups the characters into runs by style and
 * measures the line. Finish comes last, because a line's top depends on the heights of the lines
 * before it.
 */
#include "engine/font/TextLayout.h"

#include <algorithm>
#include <string_view>

namespace engine {

namespace {

// One decoded character and where its bytes lie, so that Emit can copy the original bytes instead
// of encoding the code point again.
struct Character {
    char32_t code = 0;
    std::size_t run = 0;
    std::size_t begin = 0;  // bytes in the run's text
    std::size_t length = 0;
    float advance = 0.0f;
};

// One code point from UTF-8; a byte that starts no valid sequence reads as U+FFFD.
char32_t Decode(std::string_view text, std::size_t at, std::size_t& length) {
    const auto byte = static_cast<unsigned char>(text[at]);
    int extra = 0;
    char32_t code = 0;
    if (byte < 0x80) {
        length = 1;
        return byte;
    }
    if ((byte & 0xE0) == 0xC0) {
        extra = 1;
        code = byte & 0x1F;
    } else if ((byte & 0xF0) == 0xE0) {
        extra = 2;
        code = byte & 0x0F;
    } else if ((byte & 0xF8) == 0xF0) {
        extra = 3;
        code = byte & 0x07;
    } else {
        // A length of 1 makes the caller go on at the very next byte, so one bad byte costs one
        // replacement character and the text after it still decodes.
        length = 1;
        return 0xFFFD;
    }
    // The sequence would run past the end of the text.
    if (at + static_cast<std::size_t>(extra) >= text.size()) {
        length = 1;
        return 0xFFFD;
    }
    for (int i = 1; i <= extra; ++i) {
        const auto next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
        if ((next & 0xC0) != 0x80) {
            length = 1;
            return 0xFFFD;
        }
        // Each continuation byte adds six bits. For "，" (EF BC 8C) the code goes from 0xF to 0x3FC
        // to 0xFF0C.
        code = (code << 6) | (next & 0x3F);
    }
    length = static_cast<std::size_t>(extra) + 1;
    return code;
}

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}
bool IsWide(char32_t c) {
    // A plain threshold: each code point from here up counts as wide, whatever its script.
    return c >= 0x2E80;
}

bool IsClosingPunctuation(char32_t c) {
    constexpr std::u32string_view kClosing = U"，。、；：！？）】》」』〉”’…·,.;:!?)]}%";
    return kClosing.find(c) != std::u32string_view::npos;
}

bool IsOpeningPunctuation(char32_t c) {
    constexpr std::u32string_view kOpening = U"（【《「『〈“‘([{";
    return kOpening.find(c) != std::u32string_view::npos;
}

bool CanBreakBefore(char32_t previous, char32_t next) {
    // Punctuation is tested first, so it overrides the other rules: no break comes before a "."
    // even when a space precedes it.
    if (IsClosingPunctuation(next) || IsOpeningPunctuation(previous)) return false;
    // In a row of spaces only the position after the last one is a break.
    if (IsSpace(previous)) return !IsSpace(next);
    return IsWide(previous) || IsWide(next);
}

// Keeps references to the runs, characters, settings and metrics, so these must outlive it.
class LineBuilder {
public:
    LineBuilder(const std::vector<TextRun>& runs, const std::vector<Character>& characters,
                const TextLayoutSettings& settings, const FontMetrics& metrics)
        : runs_(runs), characters_(characters), settings_(settings), metrics_(metrics) {}

    // Adds the line made of characters [begin, end). Spaces at its end stay in the run's text but
    // are left out of the run and line widths.
    void Emit(std::size_t begin, std::size_t end) {
        LaidOutLine line;
        std::size_t shownEnd = end;
        while (shownEnd > begin && IsSpace(characters_[shownEnd - 1].code)) --shownEnd;
        float x = 0.0f;
        for (std::size_t i = begin; i < end; ++i) {
            const Character& c = characters_[i];
            const TextRun& run = runs_[c.run];
            // Compares styles, not run indices, so neighbouring input runs of equal style become
            // one.
            if (line.runs.empty() || line.runs.back().style != run.style) {
                line.runs.push_back({std::string(), run.style, x, 0.0f});
            }
            LaidOutRun& laid = line.runs.back();
            laid.text.append(run.text, c.begin, c.length);
            if (i < shownEnd) laid.width += c.advance;
            x += c.advance;
            Measure(line, run.style.size);
        }
        if (line.runs.empty()) Measure(line, settings_.emptyLineSize);
        for (std::size_t i = begin; i < shownEnd; ++i) line.width += characters_[i].advance;
        lines_.push_back(std::move(line));
    }

    TextLayoutResult Finish() {
        TextLayoutResult result;
        float top = 0.0f;
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            // With heights 20 and 30 and spacing 1.5, the second line starts at 20 * 1.5 = 30 and
            // the total height is 30 + 30 = 60. Spacing adds nothing below the last line.
            if (i > 0) top += lines_[i - 1].height * settings_.lineSpacing;
            lines_[i].top = top;
            result.width = std::max(result.width, lines_[i].width);
            result.height = top + lines_[i].height;
        }
        result.lines = std::move(lines_);
        return result;
    }

private:
    void Measure(LaidOutLine& line, int size) const {
        line.height = std::max(line.height, metrics_.LineHeight(size));
        line.ascent = std::max(line.ascent, metrics_.Ascent(size));
    }

    const std::vector<TextRun>& runs_;
    const std::vector<Character>& characters_;
    const TextLayoutSettings& settings_;
    const FontMetrics& metrics_;
    std::vector<LaidOutLine> lines_;
};

}  // namespace

TextLayoutResult TextLayout::Layout(const std::vector<TextRun>& runs,
                                    const TextLayoutSettings& settings,
                                    const FontMetrics& metrics) {
    std::vector<Character> characters;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const TextRun& run = runs[r];
        for (std::size_t at = 0; at < run.text.size();) {
            std::size_t length = 1;
            const char32_t code = Decode(run.text, at, length);
            const float advance = code == U'\n' ? 0.0f
                                                : metrics.Advance(code, run.style.size,
                                                                  run.style.bold, run.style.italic);
            characters.push_back({code, r, at, length, advance});
            at += length;
        }
    }

    LineBuilder lines(runs, characters, settings, metrics);
    std::size_t lineStart = 0;
    std::size_t breakAt = 0;  // the last allowed break after lineStart, 0 for none
    float width = 0.0f;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const char32_t code = characters[i].code;
        if (code == U'\n') {
            lines.Emit(lineStart, i);
            lineStart = i + 1;
            breakAt = 0;
            width = 0.0f;
            continue;
        }
        if (i > lineStart && CanBreakBefore(characters[i - 1].code, code)) breakAt = i;
        // Spaces do not overflow, and the first character of a line is accepted however wide it
        // is, so a very narrow width still gives at least one character per line.
        const bool overflows = settings.wrap && !IsSpace(code) && i > lineStart &&
                               width + characters[i].advance > settings.width;
        if (overflows) {
            // At width 50 with advances of 10, "abc defg" overflows at "e" (50 + 10). The last
            // break is at "d", so "abc " goes out with width 30 and "d" is carried over.
            const std::size_t cut = breakAt > lineStart ? breakAt : i;
            lines.Emit(lineStart, cut);
            lineStart = cut;
            while (lineStart < i && IsSpace(characters[lineStart].code)) ++lineStart;
            width = 0.0f;
            breakAt = 0;
            // The carried characters are already behind i, so their width and breaks are worked
            // out again for the new line.
            for (std::size_t j = lineStart; j < i; ++j) {
                width += characters[j].advance;
                if (j > lineStart && CanBreakBefore(characters[j - 1].code, characters[j].code))
                    breakAt = j;
            }
            if (i > lineStart && CanBreakBefore(characters[i - 1].code, code)) breakAt = i;
        }
        width += characters[i].advance;
    }
    // Runs even when no characters are left, so an empty text gives one line and a text ending in
    // "\n" gives an empty last line.
    lines.Emit(lineStart, characters.size());
    return lines.Finish();
}

}  // namespace engine
