#pragma once
// An image's pixels, read from "<path>.png". Plain data that the renderer draws from; the pixels
// do not change after loading.

#include <span>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetKind.h"
#include "engine/math/Color32.h"

namespace engine {

class Texture2D final : public Asset {
public:
    int width() const { return width_; }
    int height() const { return height_; }
    // Rows from the top of the image down, each from the left: the file's order, and the order
    // an SDL surface of format SDL_PIXELFORMAT_RGBA32 takes. (Sprite rectangles count y up from
    // the bottom row; see Sprite.h.)
    std::span<const Color32> pixels() const { return pixels_; }

    // A texture made at run time and owned by Resources (Destroy or UnloadUnusedAssets frees
    // it). Null, with an error line, when the size is below 1 or the pixels do not fill it.
    static Texture2D* Create(std::string name, int width, int height, std::vector<Color32> pixels);

    static const AssetKind& Kind();

private:
    Texture2D(std::string name, int width, int height, std::vector<Color32> pixels)
        : Asset(std::move(name)), width_(width), height_(height), pixels_(std::move(pixels)) {}
    static std::unique_ptr<Object> LoadFrom(const AssetFile& file);

    int width_;
    int height_;
    std::vector<Color32> pixels_;
};

}  // namespace engine
