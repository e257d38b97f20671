#pragma once
// Decoding PNG files into RGBA pixels, through SDL_image. Needs no video or SDL_Init, so it works
// headless. The size is read from the file's header first and bounded, so a forged header
// cannot make the decoder allocate gigabytes.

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

    // The image, or nullopt with the reason in `failure`.
    static std::optional<PngImage> Decode(std::string_view bytes, std::string& failure);
};

}  // namespace engine
