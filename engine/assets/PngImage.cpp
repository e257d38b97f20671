#include "engine/assets/PngImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <memory>

namespace engine {
namespace {

static_assert(sizeof(Color32) == 4, "pixels are copied as packed RGBA bytes");

constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
constexpr std::size_t kHeaderEnd = 24;  // signature, chunk length, "IHDR", width, height

std::uint32_t BigEndianAt(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace

std::optional<PngImage> PngImage::Decode(std::string_view bytes, std::string& failure) {
    if (bytes.size() < kHeaderEnd || bytes.substr(0, kSignature.size()) != kSignature ||
        bytes.substr(12, 4) != "IHDR") {
        failure = "not a PNG image";
        return std::nullopt;
    }
    const std::uint32_t width = BigEndianAt(bytes, 16);
    const std::uint32_t height = BigEndianAt(bytes, 20);
    if (width == 0 || height == 0 || width > kMaxSize || height > kMaxSize) {
        failure = std::to_string(width) + "x" + std::to_string(height) +
                  " pixels is not between 1x1 and " + std::to_string(kMaxSize) + "x" +
                  std::to_string(kMaxSize);
        return std::nullopt;
    }

    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Surface decoded(IMG_LoadTyped_RW(stream, 1, "PNG"));
    if (!decoded) {
        failure = std::string("cannot decode it: ") + IMG_GetError();
        return std::nullopt;
    }
    Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        failure = std::string("cannot convert it to RGBA: ") + SDL_GetError();
        return std::nullopt;
    }

    PngImage image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.pixels.resize(static_cast<std::size_t>(image.width) *
                        static_cast<std::size_t>(image.height));
    SDL_LockSurface(rgba.get());
    const auto* source = static_cast<const unsigned char*>(rgba->pixels);
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * sizeof(Color32);
    for (int row = 0; row < image.height; ++row) {
        std::memcpy(image.pixels.data() +
                        static_cast<std::size_t>(row) * static_cast<std::size_t>(image.width),
                    source + static_cast<std::size_t>(row) * static_cast<std::size_t>(rgba->pitch),
                    rowBytes);
    }
    SDL_UnlockSurface(rgba.get());
    return image;
}

}  // namespace engine
