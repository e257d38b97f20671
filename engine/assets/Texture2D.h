#pragma once
// An image's pixels, read from "<path>.png". Plain data that the renderer draws from; the pixels
// do not change after loading.
//
// A texture read from a file is decoded when its pixels are first asked for (its upload, a grey
// copy), not when it loads: the load reads the file and checks everything before the pixel data
// (its size, its format), and keeps the file's bytes until then, so the pages a start loads but
// does not show cost no decoding. Pixel data found damaged at the first decode is one error
// line, and the texture then has no pixels (drawn as its plain colour), as when released pixels
// cannot be read again.
//
// A backend that has uploaded a texture holds the pixels itself, so it lets the decoded copy go
// (ReleasePixels): a texture read from a file then keeps only its size and where it came from,
// and pixels() decodes the file again if anything asks for them later (another backend, a grey
// copy). A texture made at run time has nothing to read them again from and keeps its own.

#include <optional>
#include <span>
#include <string>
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
    // Empty, after one error line, when the pixel data is damaged or released pixels cannot be
    // read again (the file went away or no longer holds this image); it is not tried again.
    std::span<const Color32> pixels() const;
    // Frees the decoded pixels when they can be read again; the texture's contents are the same.
    void ReleasePixels() const;
    bool holdsPixels() const { return !pixels_.empty(); }

    // A texture made at run time and owned by Resources (Destroy or UnloadUnusedAssets frees
    // it). Null, with an error line, when the size is below 1 or the pixels do not fill it.
    static Texture2D* Create(std::string name, int width, int height, std::vector<Color32> pixels);

    static const AssetKind& Kind();

private:
    Texture2D(std::string name, int width, int height, std::vector<Color32> pixels,
              std::optional<AssetFile> source = std::nullopt)
        : Asset(std::move(name)),
          width_(width),
          height_(height),
          source_(std::move(source)),
          pixels_(std::move(pixels)) {}
    static std::unique_ptr<Object> LoadFrom(const AssetFile& file);

    int width_;
    int height_;
    std::optional<AssetFile> source_;             // where released pixels are read again from
    mutable std::optional<std::string> encoded_;  // the file's bytes, until the first decode
    // A cache of the source's pixels when source_ is set, else the texture's only copy.
    mutable std::vector<Color32> pixels_;
    mutable bool unreadable_ = false;  // reading the source again failed
};

}  // namespace engine
