/*
 * Makes textures from pixels in memory or from PNG files. A file load checks only the header and
 * keeps the encoded bytes along with the source; the first pixels() call decodes those bytes and
 * drops them, and a call after ReleasePixels reads the source again. A texture made by Create has
 * no source, so its pixels are never released.
 */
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
    // The sides are widened before multiplying, since a product such as 65536 x 65536 does not fit
    // a 32-bit int.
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

namespace {

std::optional<PngImage> DecodeBytes(std::string_view bytes, const AssetFile& file) {
    std::string failure;
    auto image = PngImage::Decode(bytes, failure);
    if (!image) Debug::LogError("Resources: cannot read \"" + file.shownName() + "\": " + failure);
    return image;
}

std::optional<PngImage> DecodeFile(const AssetFile& file) {
    auto bytes = file.ReadBytes();
    if (!bytes) return std::nullopt;
    return DecodeBytes(*bytes, file);
}

}  // namespace

std::unique_ptr<Object> Texture2D::LoadFrom(const AssetFile& file) {
    auto bytes = file.ReadBytes();
    if (!bytes) return nullptr;
    std::string failure;
    const std::optional<PngImage::Header> header = PngImage::ReadHeader(*bytes, failure);
    if (!header) {
        Debug::LogError("Resources: cannot read \"" + file.shownName() + "\": " + failure);
        return nullptr;
    }
    auto texture = std::unique_ptr<Texture2D>(
        new Texture2D(file.name(), header->width, header->height, {}, file));
    texture->encoded_ = std::move(*bytes);
    return texture;
}

std::span<const Color32> Texture2D::pixels() const {
    // Nothing to decode: the pixels are already here, there is no source to read, or an earlier
    // attempt failed.
    if (!pixels_.empty() || !source_ || unreadable_) return pixels_;
    std::optional<PngImage> image;
    if (encoded_) {
        image = DecodeBytes(*encoded_, *source_);
        // Dropped whether or not the decode worked.
        encoded_.reset();
    } else {
        image = DecodeFile(*source_);
    }
    // The file may have changed since the load, while width_ and height_ stay fixed, so the pixel
    // count has to match them.
    if (image && (image->width != width_ || image->height != height_)) {
        Debug::LogError("Texture2D: \"" + source_->shownName() + "\" is now " +
                        std::to_string(image->width) + " x " + std::to_string(image->height) +
                        ", not the " + std::to_string(width_) + " x " + std::to_string(height_) +
                        " it was loaded as");
        image.reset();
    }
    if (!image) {
        unreadable_ = true;
        return {};
    }
    pixels_ = std::move(image->pixels);
    return pixels_;
}

void Texture2D::ReleasePixels() const {
    if (!source_) return;
    encoded_.reset();
    // Ends any span that pixels() gave out earlier. clear() alone would keep the memory reserved.
    pixels_.clear();
    pixels_.shrink_to_fit();
}

}  // namespace engine

CF_ASSET_KIND(engine::Texture2D);
