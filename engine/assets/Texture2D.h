#pragma once
// An image in memory: width × height RGBA pixels, rows from the top of the image down, each
// from the left (the order of PNG files and of SDL_PIXELFORMAT_RGBA32 surfaces). The pixels do
// not change once made, so a backend uploads a texture once.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/render/OwnedAsset.h"

namespace engine {

class Texture2D final : public OwnedAsset {
public:
    // Null with an error line when the size is below 1 or the pixels do not fill it.
    static std::unique_ptr<Texture2D> Create(std::string name, int width, int height,
                                             std::vector<Color32> pixels);

    int width() const { return width_; }
    int height() const { return height_; }
    std::span<const Color32> pixels() const { return pixels_; }

private:
    Texture2D(std::string name, int width, int height, std::vector<Color32> pixels)
        : OwnedAsset(std::move(name)), width_(width), height_(height), pixels_(std::move(pixels)) {}

    int width_;
    int height_;
    std::vector<Color32> pixels_;
};

}  // namespace engine
