#include "engine/assets/Texture2D.h"

#include "engine/core/Debug.h"

namespace engine {

std::unique_ptr<Texture2D> Texture2D::Create(int width, int height, std::string name) {
    if (width < 1 || height < 1) {
        Debug::LogError("A texture must be at least 1 x 1 pixels: " + std::to_string(width) +
                        " x " + std::to_string(height));
        return nullptr;
    }
    return std::unique_ptr<Texture2D>(new Texture2D(width, height, std::move(name)));
}

Texture2D::Texture2D(int width, int height, std::string name)
    : OwnedAsset(std::move(name)),
      width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

void Texture2D::SetPixels32(std::vector<Color32> pixels) {
    if (pixels.size() != pixels_.size()) {
        Debug::LogError("Texture " + name() + " needs " + std::to_string(pixels_.size()) +
                        " pixels, not " + std::to_string(pixels.size()));
        return;
    }
    pixels_ = std::move(pixels);
}

bool Texture2D::Contains(int x, int y) const {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) return true;
    Debug::LogError("Pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                    ") lies outside texture " + name());
    return false;
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    if (!Contains(x, y)) return {};
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
}

void Texture2D::SetPixel(int x, int y, Color color) {
    if (!Contains(x, y)) return;
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
            static_cast<std::size_t>(x)] = Color32(color);
}

}  // namespace engine
