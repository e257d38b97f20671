/*
 * Converts between PNG files and packed RGBA pixels with libpng's simplified interface. Both
 * readers start in BeginRead, which checks the raw header bytes before libpng sees them;
 * ReadHeader stops there, while Decode goes on to size the pixel buffer and fill it. Read only
 * loads a file's bytes for Decode. Each png_image is zeroed, then guarded, so every return path
 * releases what libpng holds.
 */
#include "engine/assets/PngImage.h"

#include <png.h>

#include <cstdint>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

static_assert(sizeof(Color32) == 4, "pixels are copied as packed RGBA bytes");

constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
constexpr std::size_t kHeaderEnd = 24;  // signature, chunk length, "IHDR", width, height

// Needs at least four bytes from `at`. Bytes 00 00 01 40 give 0, 0, 1, then 1 * 256 + 64 = 320.
// The unsigned cast stops a byte such as 0x80 from sign-extending over the higher bits.
std::uint32_t BigEndianAt(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

// Frees what libpng's simplified interface holds for an image, however it ends.
struct ImageGuard {
    png_image& image;
    ~ImageGuard() { png_image_free(&image); }
};

// Checks the size in the header, then reads everything before the pixel data into `png`.
bool BeginRead(std::string_view bytes, png_image& png, std::string& failure) {
    // The length test comes first: substr throws when its start lies past the end, and BigEndianAt
    // does not check its range.
    if (bytes.size() < kHeaderEnd || bytes.substr(0, kSignature.size()) != kSignature ||
        bytes.substr(12, 4) != "IHDR") {
        failure = "not a PNG image";
        return false;
    }
    const std::uint32_t width = BigEndianAt(bytes, 16);
    const std::uint32_t height = BigEndianAt(bytes, 20);
    if (width == 0 || height == 0 || width > PngImage::kMaxSize || height > PngImage::kMaxSize) {
        failure = std::to_string(width) + "x" + std::to_string(height) +
                  " pixels is not between 1x1 and " + std::to_string(PngImage::kMaxSize) + "x" +
                  std::to_string(PngImage::kMaxSize);
        return false;
    }
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        failure = std::string("cannot decode it: ") + png.message;
        return false;
    }
    return true;
}

}  // namespace

std::optional<PngImage::Header> PngImage::ReadHeader(std::string_view bytes, std::string& failure) {
    png_image png{};
    const ImageGuard guard{png};
    if (!BeginRead(bytes, png, failure)) return std::nullopt;
    return Header{static_cast<int>(png.width), static_cast<int>(png.height)};
}

std::optional<PngImage> PngImage::Decode(std::string_view bytes, std::string& failure) {
    png_image png{};
    const ImageGuard guard{png};
    if (!BeginRead(bytes, png, failure)) return std::nullopt;
    // Set only now, since beginning the read stores the file's own format here; RGBA makes libpng
    // convert grey, palette and 16-bit images.
    png.format = PNG_FORMAT_RGBA;
    PngImage image;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    // At most 8192 x 8192 pixels of 4 bytes, 256 MiB.
    image.pixels.resize(static_cast<std::size_t>(png.width) * png.height);
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
        failure = std::string("cannot decode it: ") + png.message;
        return std::nullopt;
    }
    return image;
}

std::optional<PngImage> PngImage::Read(const std::filesystem::path& file, std::string& failure) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        failure = "cannot open " + file.string();
        return std::nullopt;
    }
    // An empty file gives an empty string, which Decode refuses as not a PNG image.
    std::stringstream bytes;
    bytes << in.rdbuf();
    return Decode(bytes.str(), failure);
}

bool PngImage::Write(const std::filesystem::path& file, int width, int height, const void* rgba,
                     int rowBytes, std::string& failure) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(width);
    png.height = static_cast<png_uint_32>(height);
    png.format = PNG_FORMAT_RGBA;
    // Rows unfiltered and a quick compression level: a fifth of the default's work, and about
    // the same size on pictures of flat colours and sprites such as screenshots.
    png.flags = PNG_IMAGE_FLAG_FAST;
    const ImageGuard guard{png};
    // The stride counts components, which are single bytes here, so rowBytes passes unchanged.
    if (!png_image_write_to_file(&png, file.c_str(), 0, rgba, rowBytes, nullptr)) {
        failure = png.message;
        return false;
    }
    return true;
}

}  // namespace engine
