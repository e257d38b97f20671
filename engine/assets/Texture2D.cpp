#include "engine/assets/Texture2D.h"

#include "engine/assets/PngImage.h"
#include "engine/core/Debug.h"

namespace engine {

const AssetKind& Texture2D::Kind() {
    static const AssetKind kind{"Texture2D", {".png"}, &Texture2D::LoadFrom};
    return kind;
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
