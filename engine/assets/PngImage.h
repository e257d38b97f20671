#pragma once
// Reading and writing PNG files as RGBA pixels, through libpng. Needs no video or SDL, so it
// works headless. The size is read from the file's header first and bounded, so a forged header
// cannot make the decoder allocate gigabytes.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color32.h"

namespace engine {

struct PngImage {
    static constexpr int kMaxSize = 8192;  // pixels per side

    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;  // rows from the top down, each from the left

    struct Header {
        int width = 0;
        int height = 0;
    };

    // The image, or nullopt with the reason in `failure`.
    static std::optional<PngImage> Decode(std::string_view bytes, std::string& failure);
    // The image's size, with everything before its pixel data checked as Decode checks it, or
    // nullopt with Decode's reason; the pixels themselves are not decoded.
    static std::optional<Header> ReadHeader(std::string_view bytes, std::string& failure);
    // The image in `file`, or nullopt with the reason (the file cannot be read, or Decode's).
    static std::optional<PngImage> Read(const std::filesystem::path& file, std::string& failure);

    // Writes `height` rows of `width` RGBA pixels, `rowBytes` apart, from `rgba` (the top row
    // first) as an 8-bit RGBA PNG file; false with the reason in `failure`.
    static bool Write(const std::filesystem::path& file, int width, int height, const void* rgba,
                      int rowBytes, std::string& failure);
};

}  // namespace engine
