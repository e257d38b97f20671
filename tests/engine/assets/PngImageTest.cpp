// A written picture reads back exactly: every channel of every pixel, translucent ones and rows
// with bytes between them included, whatever the picture looks like.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/assets/PngImage.h"
#include "engine/math/Color32.h"
#include "tests/support/ScratchFolder.h"

namespace {

using engine::Color32;
using engine::PngImage;

// Pixels as the writer takes them: four bytes each in the order r, g, b, a, with rows that may be
// longer than their pixels.
struct Picture {
    std::string name;
    int width;
    int height;
    int rowBytes;  // at least width * 4: the bytes past a row's pixels are not part of it
    std::vector<std::uint8_t> bytes;
};

// `paint(x, y)` gives each pixel; the bytes between rows are filled with noise.
template <typename Paint>
Picture Painted(std::string name, int width, int height, int rowPadding, Paint paint) {
    // For the 23 pixel wide picture with 12 bytes of padding a row takes 23 * 4 + 12 = 104 bytes.
    Picture picture{std::move(name), width, height, width * 4 + rowPadding, {}};
    // Everything starts as 0xa5 and the pixels are painted over it, so the filler stays only
    // between rows. A writer that ignored rowBytes would take it for pixels and the comparison
    // would fail.
    picture.bytes.resize(static_cast<std::size_t>(picture.rowBytes) * height, 0xa5);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color32 pixel = paint(x, y);
            std::uint8_t* at =
                picture.bytes.data() + static_cast<std::size_t>(y) * picture.rowBytes + x * 4;
            at[0] = pixel.r, at[1] = pixel.g, at[2] = pixel.b, at[3] = pixel.a;
        }
    }
    return picture;
}

TEST(PngImageTest, AWrittenPictureReadsBackPixelForPixel) {
    // The fixed seed gives the same noise in each run, so a failure can be repeated.
    std::mt19937 random(7);
    const auto noise = [&random](int, int) {
        // The generator gives 32-bit numbers, and each cast keeps the lowest eight bits. Alpha is
        // random too, so translucent pixels of many strengths occur.
        return Color32(static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random()),
                       static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random()));
    };
    const std::vector<Picture> pictures = {
        Painted("one pixel", 1, 1, 0, [](int, int) { return Color32(9, 200, 77, 128); }),
        Painted("noise in every channel", 61, 37, 0, noise),
        Painted("rows with bytes between them", 23, 19, 12, noise),
        Painted("flat colours and a translucent band, screen-sized", 540, 960, 0,
                [](int x, int y) {
                    // White at alpha 3 is nearly invisible but has to come back as 255, 255, 255.
                    // Going through premultiplied colours would lose that precision.
                    if (y > 400 && y < 420) return Color32(255, 255, 255, 3);
                    return x < 270 ? Color32(24, 28, 38, 255) : Color32(240, 180, 40, 255);
                }),
        Painted("a gradient", 256, 64, 4,
                [](int x, int y) {
                    // Each channel stays within a byte without wrapping: x ends at 255, y * 4 at
                    // 63 * 4 = 252, and 255 - x at 0.
                    return Color32(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y * 4),
                                   static_cast<std::uint8_t>(255 - x), 255);
                }),
    };
    const std::filesystem::path folder = testing_support::ScratchFolder("png_tests");
    std::filesystem::create_directories(folder);
    for (const Picture& picture : pictures) {
        SCOPED_TRACE(picture.name);
        // All pictures use the same file, so each write also has to replace the larger or smaller
        // one before it completely.
        const std::filesystem::path file = folder / "picture.png";
        std::string failure;
        ASSERT_TRUE(PngImage::Write(file, picture.width, picture.height, picture.bytes.data(),
                                    picture.rowBytes, failure))
            << failure;
        const std::optional<PngImage> read = PngImage::Read(file, failure);
        ASSERT_TRUE(read) << failure;
        ASSERT_EQ(read->width, picture.width);
        ASSERT_EQ(read->height, picture.height);
        int differing = 0;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                const std::uint8_t* at =
                    picture.bytes.data() + static_cast<std::size_t>(y) * picture.rowBytes + x * 4;
                // The picture read back has no bytes between rows, so it is indexed by width
                // alone. In the 23 pixel wide picture, the first pixel of the second row is pixel
                // 23 here but starts at byte 104 of the source.
                const Color32 pixel = read->pixels[static_cast<std::size_t>(y) * picture.width + x];
                // Adds one for a pixel that differs in any channel. Counting gives one message per
                // picture, where a check per pixel could print 540 * 960 = 518,400 of them.
                differing +=
                    pixel.r != at[0] || pixel.g != at[1] || pixel.b != at[2] || pixel.a != at[3];
            }
        }
        EXPECT_EQ(differing, 0);
    }
}

TEST(PngImageTest, AFileThatCannotBeWrittenIsAFailureWithItsReason) {
    const std::vector<std::uint8_t> pixel = {1, 2, 3, 4};
    std::string failure;
    // The picture itself is valid, one pixel in a row of four bytes. Only the folder "missing" is
    // absent, and the writer has to report that and not create it.
    EXPECT_FALSE(PngImage::Write(testing_support::ScratchFolder("png_tests") / "missing" / "x.png",
                                 1, 1, pixel.data(), 4, failure));
    EXPECT_FALSE(failure.empty());
}

}  // namespace
