#pragma once
// The game's font: the system's Chinese font (package fonts-wqy-microhei), opened with SDL_ttf,
// which needs no video device, so headless runs and tests measure texts exactly as a window
// shows them.
//
// The font is looked up at /usr/share/fonts/truetype/wqy/wqy-microhei.ttc, then through
// fontconfig (fc-match). When neither finds it, one error line names the package and the
// library falls back to estimated metrics (0.6 em per Latin character, 1 em otherwise, lines of
// 1.2 em) so that layout still works; nothing can then be drawn.
//
// The file is opened once and read as one face, set to the size and style each question needs:
// a face per size held ~270 KiB of tables and shaping state each, for the same glyphs. The face
// reads the file as it needs glyphs (one descriptor, held while the library lives) rather than
// through a mapping: the pages of a mapping it touched (2 MB of the 5 MB file in a fight) would
// count as the game's own memory for as long as it runs. Setting another size or style forgets
// SDL_ttf's glyph cache, so everything asked of the face is cached here: advances, each size's line
// metrics and rendered runs. The run cache keeps a rendered run until it has not been asked for
// during kKeepFrames frames (EndFrame counts them), so a text that does not change is rendered
// once.
//
// Sizes are pixels (points at 72 dpi).

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/font/FontMetrics.h"

struct SDL_RWops;

namespace engine {

// The coverage of a rendered run: white glyphs, 8-bit alpha, rows from the top. The backend
// tints it with the run's colour.
struct TextBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;
    // Unique per rendered bitmap, so a backend can key its textures by it.
    std::uint64_t id = 0;
};

class FontLibrary final : public FontMetrics {
public:
    static constexpr int kKeepFrames = 60;

    // The library the engine shares, opened on first use.
    static FontLibrary& Shared();

    FontLibrary();
    ~FontLibrary() override;
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    bool hasFont() const { return fontPath_.has_value(); }
    const std::optional<std::filesystem::path>& fontPath() const { return fontPath_; }

    float Advance(char32_t character, int size, bool bold, bool italic) const override;
    float LineHeight(int size) const override;
    float Ascent(int size) const override;

    // The run rendered at that size and style; null without a font or for an empty run.
    const TextBitmap* Render(const std::string& utf8, int size, bool bold, bool italic);
    // Forgets rendered runs that were not asked for in the last kKeepFrames frames.
    void EndFrame();
    std::size_t cachedRunCount() const { return runs_.size(); }

    // Where the font is: the usual path, else fontconfig's answer; nullopt when it is missing.
    static std::optional<std::filesystem::path> FindChineseFont();

private:
    struct Face;
    struct CachedRun {
        TextBitmap bitmap;
        int lastUsedFrame = 0;
    };
    struct LineMetrics {
        float height = 0.0f;
        float ascent = 0.0f;
    };

    // The face set to that size and style; null without a font, or when it cannot take the size
    // (said once per size).
    Face* FaceAt(int size, bool bold, bool italic) const;
    // The size's line metrics, estimated without a face.
    const LineMetrics& LineMetricsAt(int size) const;

    std::optional<std::filesystem::path> fontPath_;
    mutable SDL_RWops* file_ = nullptr;  // the font file, until the face takes it
    bool ttfStarted_ = false;
    mutable std::unique_ptr<Face> face_;  // opened at the first size asked for
    mutable bool faceFailed_ = false;     // the file could not be read as a face (said once)
    mutable std::set<int> refusedSizes_;  // sizes the face could not be set to
    mutable std::map<int, LineMetrics> lineMetrics_;
    mutable std::map<std::tuple<char32_t, int, bool, bool>, float> advances_;
    std::map<std::tuple<std::string, int, bool, bool>, CachedRun> runs_;
    int frame_ = 0;
    std::uint64_t nextBitmapId_ = 1;
};

}  // namespace engine
