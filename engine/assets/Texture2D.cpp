#include "engine/assets/Texture2D.h"

#include "engine/core/Debug.h"

namespace engine {

std::unique_ptr<Texture2D> Texture2D::Create(std::string name, int width, int height,
                                             std::vector<Color32> pixels) {
    if (width < 1 || height < 1 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        Debug::LogError("Texture " + name + " needs " + std::to_string(width) + " x " +
                        std::to_string(height) + " pixels, not " + std::to_string(pixels.size()));
        return nullptr;
    }
    return std::unique_ptr<Texture2D>(
        new Texture2D(std::move(name), width, height, std::move(pixels)));
}

}  // namespace engine
