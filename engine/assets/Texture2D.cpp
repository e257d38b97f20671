#include "engine/assets/Texture2D.h"

#include "engine/assets/PngImage.h"
#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"

namespace engine {

const AssetKind& Texture2D::Kind() {
    static const AssetKind kind{"Texture2D", {".png"}, &Texture2D::LoadFrom};
    return kind;
}

Texture2D* Texture2D::Create(std::string name, int width, int height, std::vector<Color32> pixels) {
    if (width < 1 || height < 1 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        Debug::LogError("Texture2D::Create of " + name + ": " + std::to_string(width) + " x " +
                        std::to_string(height) + " needs as many pixels, not " +
                        std::to_string(pixels.size()));
        return nullptr;
    }
    auto texture = std::unique_ptr<Texture2D>(
        new Texture2D(std::move(name), width, height, std::move(pixels)));
    return static_cast<Texture2D*>(Resources::AddRuntimeAsset(std::move(texture)));
}

std::unique_ptr<Object> Texture2D::LoadFrom(const AssetFile& file) {
    auto bytes = file.ReadBytes();
    if (!bytes) return nullptr;
    std::string failure;
    auto image = PngImage::Decode(*bytes, failure);
    if (!image) {
        Debug::LogError("Resources: cannot read \"" + file.shownName() + "\": " + failure);
        return nullptr;
    }
    return std::unique_ptr<Object>(
        new Texture2D(file.name(), image->width, image->height, std::move(image->pixels)));
}

}  // namespace engine

CF_ASSET_KIND(engine::Texture2D);
