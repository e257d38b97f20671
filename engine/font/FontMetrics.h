#pragma once
// What text layout needs to know of a font: how far each character advances and how high a line
// is, at a size in pixels. FontLibrary answers from the system's font; tests may answer with
// fixed numbers.

namespace engine {

class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    virtual float Advance(char32_t character, int size, bool bold, bool italic) const = 0;
    // The distance from one baseline to the next at line spacing 1.
    virtual float LineHeight(int size) const = 0;
    // From a line's top to its baseline.
    virtual float Ascent(int size) const = 0;
};

}  // namespace engine
