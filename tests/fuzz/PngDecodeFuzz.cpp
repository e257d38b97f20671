// PNG decoding (sprites, textures, test fixtures): any bytes give an image within the size bound,
// with one pixel for every place, or nothing with a reason.

#include "engine/assets/PngImage.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::QuietLog();
    std::string failure;
    const std::optional<engine::PngImage> image =
        engine::PngImage::Decode(fuzzing::AsText(data, size), failure);
    if (!image) {
        fuzzing::Require(!failure.empty(), "a refused image says why");
        return 0;
    }
    fuzzing::Require(image->width > 0 && image->width <= engine::PngImage::kMaxSize &&
                         image->height > 0 && image->height <= engine::PngImage::kMaxSize,
                     "an image is within the size bound");
    fuzzing::Require(image->pixels.size() == static_cast<std::size_t>(image->width) *
                                                 static_cast<std::size_t>(image->height),
                     "an image has one pixel for every place");
    return 0;
}
