/*
 * Measures and renders text with a single face of one Chinese font, and caches the results. The
 * constructor finds the font file and starts SDL_ttf; the face is opened by the first call that
 * needs it. FaceAt then switches that one face to the size and style asked for, so its result
 * holds only until the next FaceAt call. Without a usable face, widths and line metrics are
 * estimated and Render returns null. Rendered texts are dropped by EndFrame once they have gone
 * unused for long enough.
 */
#include "engine/font/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "engine/log/Debug.h"

namespace engine {

namespace {

constexpr const char* kFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr const char* kFontPackage = "fonts-wqy-microhei";

bool IsWide(char32_t character) {
    // Advance's estimate counts characters from here up as a full size wide and the others as 0.6
    // of it.
    return character >= 0x2E80;
}

std::optional<std::filesystem::path> AskFontconfig() {
    // The format prints the bare path without a newline, so the output can serve as the path
    // unchanged. If fc-match is not installed the output is empty and fails the name check below.
    FILE* pipe = popen("fc-match -f '%{file}' 'WenQuanYi Micro Hei' 2>/dev/null", "r");
    if (!pipe) return std::nullopt;
    std::string answer;
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe))
        answer += buffer.data();
    pclose(pipe);
    // fc-match always names some font; only the one asked for will do.
    if (answer.find("wqy-microhei") == std::string::npos) return std::nullopt;
    return std::filesystem::path(answer);
}

}  // namespace

// Remembers the size and style last applied, so FaceAt changes only what differs.
struct FontLibrary::Face {
    TTF_Font* font = nullptr;
    int size = 0;
    int style = TTF_STYLE_NORMAL;
    ~Face() {
        if (font) TTF_CloseFont(font);
    }
};

std::optional<std::filesystem::path> FontLibrary::FindChineseFont() {
    std::error_code error;
    // The error_code overload reports a failed lookup as false instead of throwing, and fontconfig
    // is asked next.
    if (std::filesystem::is_regular_file(kFontPath, error)) return std::filesystem::path(kFontPath);
    return AskFontconfig();
}

FontLibrary& FontLibrary::Shared() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() {
    const auto path = FindChineseFont();
    if (!path) {
        Debug::LogError(
            std::string("FontLibrary: the Chinese font is missing; install the package ") +
            kFontPackage + " (texts are measured by estimate and not drawn)");
        return;
    }
    // Not inherited by the programs the game starts ("e": close on exec).
    FILE* file = std::fopen(path->c_str(), "rbe");
    if (!file) {
        Debug::LogError("FontLibrary: cannot read " + path->string() + ": " + std::strerror(errno) +
                        " (texts are measured by estimate and not drawn)");
        return;
    }
    // SDL_TRUE hands over the FILE: closing file_ closes it too. Only when this call fails must it
    // be closed by hand.
    file_ = SDL_RWFromFP(file, SDL_TRUE);
    if (!file_) {
        std::fclose(file);
        Debug::LogError("FontLibrary: cannot read " + path->string() + ": " + SDL_GetError() +
                        " (texts are measured by estimate and not drawn)");
        return;
    }
    if (TTF_Init() != 0) {
        Debug::LogError(std::string("FontLibrary: SDL_ttf cannot start: ") + TTF_GetError());
        SDL_RWclose(file_);
        file_ = nullptr;
        return;
    }
    ttfStarted_ = true;
    // Set last, since FaceAt takes an empty path as "no font": each early return above leaves the
    // library on estimates.
    fontPath_ = path;
}

FontLibrary::~FontLibrary() {
    // The face has to be closed before TTF_Quit. file_ is still set only if no face was ever
    // requested, because FaceAt passes it on.
    face_.reset();
    if (file_) SDL_RWclose(file_);
    if (ttfStarted_) TTF_Quit();
}

FontLibrary::Face* FontLibrary::FaceAt(int size, bool bold, bool italic) const {
    if (!fontPath_ || size <= 0 || faceFailed_ || refusedSizes_.contains(size)) return nullptr;
    if (!face_) {
        // The face takes the file, and closes it with itself (or now, when it cannot open).
        TTF_Font* font = TTF_OpenFontIndexRW(file_, 1, size, 0);
        // Cleared on success and failure alike, or the destructor would close the file a second
        // time.
        file_ = nullptr;
        if (!font) {
            Debug::LogError("FontLibrary: cannot open " + fontPath_->string() + " at size " +
                            std::to_string(size) + ": " + TTF_GetError() +
                            " (texts are measured by estimate and not drawn)");
            // The file is gone after a failed open, so no later call tries again and the error is
            // logged once.
            faceFailed_ = true;
            return nullptr;
        }
        face_ = std::make_unique<Face>();
        face_->font = font;
        face_->size = size;
    }
    if (face_->size != size) {
        if (TTF_SetFontSize(face_->font, size) != 0) {
            Debug::LogError("FontLibrary: cannot set " + fontPath_->string() + " to size " +
                            std::to_string(size) + ": " + TTF_GetError());
            // Later requests for this size return null at the top, without another attempt or
            // error line.
            refusedSizes_.insert(size);
            // The face may be half set: the size it had is set again before its next use.
            face_->size = 0;
            return nullptr;
        }
        face_->size = size;
    }
    const int style = (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
    if (face_->style != style) {
        TTF_SetFontStyle(face_->font, style);
        face_->style = style;
    }
    return face_.get();
}

float FontLibrary::Advance(char32_t character, int size, bool bold, bool italic) const {
    const auto key = std::make_tuple(character, size, bold, italic);
    if (auto found = advances_.find(key); found != advances_.end()) return found->second;
    // At size 20 the estimate is 20 for a wide character and about 12 for another; it stands if
    // there is no face or the glyph has no metrics.
    float advance = static_cast<float>(size) * (IsWide(character) ? 1.0f : 0.6f);
    if (Face* face = FaceAt(size, bold, italic)) {
        int minX = 0, maxX = 0, minY = 0, maxY = 0, glyphAdvance = 0;
        if (TTF_GlyphMetrics32(face->font, static_cast<Uint32>(character), &minX, &maxX, &minY,
                               &maxY, &glyphAdvance) == 0) {
            advance = static_cast<float>(glyphAdvance);
        }
    }
    // Estimates are cached too, so a failed lookup is not repeated for the same character, size
    // and style.
    advances_.emplace(key, advance);
    return advance;
}

const FontLibrary::LineMetrics& FontLibrary::LineMetricsAt(int size) const {
    if (auto found = lineMetrics_.find(size); found != lineMetrics_.end()) return found->second;
    // The estimate for size 20 is a line height of 24 and an ascent of 20.
    LineMetrics metrics{static_cast<float>(size) * 1.2f, static_cast<float>(size)};
    if (Face* face = FaceAt(size, false, false)) {
        // Measured in the plain style; bold and italic text gets the same line metrics.
        metrics = {static_cast<float>(TTF_FontLineSkip(face->font)),
                   static_cast<float>(TTF_FontAscent(face->font))};
    }
    return lineMetrics_.emplace(size, metrics).first->second;
}

float FontLibrary::LineHeight(int size) const {
    return LineMetricsAt(size).height;
}

float FontLibrary::Ascent(int size) const {
    return LineMetricsAt(size).ascent;
}

const TextBitmap* FontLibrary::Render(const std::string& utf8, int size, bool bold, bool italic) {
    if (utf8.empty()) return nullptr;
    const auto key = std::make_tuple(utf8, size, bold, italic);
    if (auto found = runs_.find(key); found != runs_.end()) {
        // A hit renews the entry's age, which keeps a text that is rendered each frame from being
        // dropped.
        found->second.lastUsedFrame = frame_;
        return &found->second.bitmap;
    }
    Face* face = FaceAt(size, bold, italic);
    if (!face) return nullptr;
    // The colour does not matter beyond this point: only the alpha channel is copied into the
    // bitmap.
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended(face->font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) {
        Debug::LogError(std::string("FontLibrary: cannot render a text: ") + TTF_GetError());
        // Failures are not cached, so the same text is tried and logged again on the next call.
        return nullptr;
    }
    // ARGB8888 puts alpha in the top byte of each 32-bit pixel, where the shift by 24 below reads
    // it.
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!pixels) return nullptr;
    CachedRun run;
    run.lastUsedFrame = frame_;
    run.bitmap.width = pixels->w;
    run.bitmap.height = pixels->h;
    // A text rendered again after being dropped gets a new id, so an id never stands for two
    // renderings.
    run.bitmap.id = nextBitmapId_++;
    run.bitmap.alpha.resize(static_cast<std::size_t>(pixels->w) *
                            static_cast<std::size_t>(pixels->h));
    SDL_LockSurface(pixels);
    for (int y = 0; y < pixels->h; ++y) {
        // pitch counts bytes and may exceed width * 4, so the row start is computed on bytes
        // before the cast.
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch);
        for (int x = 0; x < pixels->w; ++x) {
            run.bitmap.alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(pixels->w) +
                             static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(row[x] >> 24);
        }
    }
    SDL_UnlockSurface(pixels);
    SDL_FreeSurface(pixels);
    // The pointer leads into the cache, which keeps ownership; it must not be used after EndFrame
    // has dropped the entry.
    return &runs_.emplace(key, std::move(run)).first->second.bitmap;
}

void FontLibrary::EndFrame() {
    ++frame_;
    std::erase_if(runs_, [this](const auto& entry) {
        // Strictly greater: a text last used in frame 10 survives up to frame 10 + kKeepFrames and
        // goes in the one after.
        return frame_ - entry.second.lastUsedFrame > kKeepFrames;
    });
}

}  // namespace engine
