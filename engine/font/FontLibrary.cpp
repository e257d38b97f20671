#include "engine/font/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <cstdio>
#include <limits>
#include <system_error>

#include "engine/log/Debug.h"

namespace engine {

namespace {

constexpr const char* kFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr const char* kFontPackage = "fonts-wqy-microhei";

bool IsWide(char32_t character) {
    return character >= 0x2E80;
}

std::optional<std::filesystem::path> AskFontconfig() {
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

struct FontLibrary::OpenFont {
    TTF_Font* font = nullptr;
    ~OpenFont() {
        if (font) TTF_CloseFont(font);
    }
};

std::optional<std::filesystem::path> FontLibrary::FindChineseFont() {
    std::error_code error;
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
    std::string failure;
    fontFile_ = MappedFile::Open(*path, failure);
    if (!fontFile_) {
        Debug::LogError("FontLibrary: cannot read " + path->string() + ": " + failure +
                        " (texts are measured by estimate and not drawn)");
        return;
    }
    if (fontFile_->size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        Debug::LogError("FontLibrary: " + path->string() +
                        " is too large to read (texts are measured by estimate and not drawn)");
        fontFile_.reset();
        return;
    }
    if (TTF_Init() != 0) {
        Debug::LogError(std::string("FontLibrary: SDL_ttf cannot start: ") + TTF_GetError());
        fontFile_.reset();
        return;
    }
    ttfStarted_ = true;
    fontPath_ = path;
}

FontLibrary::~FontLibrary() {
    fonts_.clear();
    if (ttfStarted_) TTF_Quit();
}

FontLibrary::OpenFont* FontLibrary::FontFor(int size, bool bold, bool italic) const {
    if (!fontPath_ || size <= 0) return nullptr;
    const StyleKey key{size, bold, italic};
    auto found = fonts_.find(key);
    if (found != fonts_.end()) return found->second.get();
    auto open = std::make_unique<OpenFont>();
    // The stream only reads the mapping; SDL_ttf frees the stream with the face.
    SDL_RWops* stream = SDL_RWFromConstMem(fontFile_->data(), static_cast<int>(fontFile_->size()));
    open->font = stream ? TTF_OpenFontIndexRW(stream, 1, size, 0) : nullptr;
    if (!open->font) {
        Debug::LogError("FontLibrary: cannot open " + fontPath_->string() + " at size " +
                        std::to_string(size) + ": " + TTF_GetError());
    } else {
        TTF_SetFontStyle(open->font, (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
    }
    return fonts_.emplace(key, std::move(open)).first->second.get();
}

float FontLibrary::Advance(char32_t character, int size, bool bold, bool italic) const {
    const auto key = std::make_tuple(character, size, bold, italic);
    if (auto found = advances_.find(key); found != advances_.end()) return found->second;
    float advance = static_cast<float>(size) * (IsWide(character) ? 1.0f : 0.6f);
    if (OpenFont* open = FontFor(size, bold, italic); open && open->font) {
        int minX = 0, maxX = 0, minY = 0, maxY = 0, glyphAdvance = 0;
        if (TTF_GlyphMetrics32(open->font, static_cast<Uint32>(character), &minX, &maxX, &minY,
                               &maxY, &glyphAdvance) == 0) {
            advance = static_cast<float>(glyphAdvance);
        }
    }
    advances_.emplace(key, advance);
    return advance;
}

float FontLibrary::LineHeight(int size) const {
    if (OpenFont* open = FontFor(size, false, false); open && open->font) {
        return static_cast<float>(TTF_FontLineSkip(open->font));
    }
    return static_cast<float>(size) * 1.2f;
}

float FontLibrary::Ascent(int size) const {
    if (OpenFont* open = FontFor(size, false, false); open && open->font) {
        return static_cast<float>(TTF_FontAscent(open->font));
    }
    return static_cast<float>(size);
}

const TextBitmap* FontLibrary::Render(const std::string& utf8, int size, bool bold, bool italic) {
    if (utf8.empty()) return nullptr;
    const auto key = std::make_tuple(utf8, size, bold, italic);
    if (auto found = runs_.find(key); found != runs_.end()) {
        found->second.lastUsedFrame = frame_;
        return &found->second.bitmap;
    }
    OpenFont* open = FontFor(size, bold, italic);
    if (!open || !open->font) return nullptr;
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended(open->font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) {
        Debug::LogError(std::string("FontLibrary: cannot render a text: ") + TTF_GetError());
        return nullptr;
    }
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!pixels) return nullptr;
    CachedRun run;
    run.lastUsedFrame = frame_;
    run.bitmap.width = pixels->w;
    run.bitmap.height = pixels->h;
    run.bitmap.id = nextBitmapId_++;
    run.bitmap.alpha.resize(static_cast<std::size_t>(pixels->w) *
                            static_cast<std::size_t>(pixels->h));
    SDL_LockSurface(pixels);
    for (int y = 0; y < pixels->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch);
        for (int x = 0; x < pixels->w; ++x) {
            run.bitmap.alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(pixels->w) +
                             static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(row[x] >> 24);
        }
    }
    SDL_UnlockSurface(pixels);
    SDL_FreeSurface(pixels);
    return &runs_.emplace(key, std::move(run)).first->second.bitmap;
}

void FontLibrary::EndFrame() {
    ++frame_;
    std::erase_if(runs_, [this](const auto& entry) {
        return frame_ - entry.second.lastUsedFrame > kKeepFrames;
    });
}

}  // namespace engine
