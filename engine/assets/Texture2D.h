#pragma once
// An image in memory: width × height RGBA pixels, rows from the bottom up (pixel (0, 0) is the
// bottom-left corner, as texture coordinates count). Renderers draw it; backends upload it once
// and again after each Apply.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/render/OwnedAsset.h"

namespace engine {

class Texture2D final : public OwnedAsset {
public:
    // Sizes below 1 are refused with an error line (null).
    static std::unique_ptr<Texture2D> Create(int width, int height, std::string name = {});

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<Color32>& GetPixels32() const { return pixels_; }
    // A list of another length is refused with an error line.
    void SetPixels32(std::vector<Color32> pixels);
    // Outside the image: clear, with an error line.
    Color32 GetPixel32(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    // Marks the pixels changed, so drawing uploads them again.
    void Apply() { ++version_; }
    std::uint64_t version() const { return version_; }

private:
    Texture2D(int width, int height, std::string name);
    bool Contains(int x, int y) const;

    int width_;
    int height_;
    std::vector<Color32> pixels_;
    std::uint64_t version_ = 0;
};

}  // namespace engine
