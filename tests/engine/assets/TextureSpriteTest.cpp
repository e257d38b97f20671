// PNG decoding into RGBA pixels, and sprites with their rectangle, pivot and pixels per unit.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "tests/engine/assets/ResourceFolder.h"

namespace {

using engine::Color32;
using engine::Rect;
using engine::Resources;
using engine::Sprite;
using engine::Texture2D;
using engine::Vector2;

class TextureSpriteTest : public assets_testing::ResourceFolder {};

// Copies the pixels into a vector so that they can be compared with a literal list. Asking for
// them is also what triggers the decoding.
std::vector<Color32> Pixels(const Texture2D& texture) {
    return {texture.pixels().begin(), texture.pixels().end()};
}

TEST_F(TextureSpriteTest, PixelsComeTopRowFirstAsRgba) {
    CopyImage("rgba4x2.png", "Images/grid.png");
    Texture2D* texture = Resources::Load<Texture2D>("Images/grid");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->name(), "grid");
    EXPECT_EQ(texture->width(), 4);
    EXPECT_EQ(texture->height(), 2);
    // A pixel's index is y * 4 + x with y counted from the top: {10, 20, 30, 40} at index 6 is x 2
    // in the second row. The half-transparent white stays 255, 255, 255, so colours are not
    // multiplied by their alpha.
    EXPECT_EQ(Pixels(*texture), (std::vector<Color32>{{255, 0, 0, 255},
                                                      {0, 255, 0, 255},
                                                      {0, 0, 255, 255},
                                                      {255, 255, 255, 128},
                                                      {0, 0, 0, 255},
                                                      {0, 0, 0, 0},
                                                      {10, 20, 30, 40},
                                                      {255, 255, 0, 255}}));
}

TEST_F(TextureSpriteTest, PaletteTransparencyBecomesAlpha) {
    CopyImage("palette3x1.png", "Images/palette.png");
    Texture2D* texture = Resources::Load<Texture2D>("Images/palette");
    ASSERT_NE(texture, nullptr);
    // Each of the three pixels gets the alpha of its own palette entry: opaque, fully transparent
    // and 77, a value in between.
    EXPECT_EQ(Pixels(*texture),
              (std::vector<Color32>{{200, 100, 50, 255}, {0, 0, 0, 0}, {1, 2, 3, 77}}));
}

TEST_F(TextureSpriteTest, FilesThatAreNoUsableImageAreRefused) {
    // The name ends in .png, so only a look at the content can refuse this file.
    Write("Images/fake.png", "GIF89a, not a PNG at all");
    // The width of 100000 breaks the limit of 8192. The file is asked for as a Sprite, yet the
    // error names the image, because a sprite needs its texture first.
    CopyImage("oversized-header.png", "Images/huge.png");
    EXPECT_EQ(Resources::Load<Texture2D>("Images/fake"), nullptr);
    EXPECT_EQ(Resources::Load<Sprite>("Images/huge"), nullptr);
    EXPECT_EQ(log_.errors(),
              (std::vector<std::string>{
                  "Resources: cannot read \"Images/fake.png\": not a PNG image",
                  "Resources: cannot read \"Images/huge.png\": 100000x1 pixels is not between "
                  "1x1 and 8192x8192"}));
}

// The load reads the size; the pixels are decoded when first asked for, so damage in the pixel
// data is found then: one error line, no pixels, not tried again.
TEST_F(TextureSpriteTest, PixelsAreDecodedWhenFirstAskedForAndDamageThereIsSaidOnce) {
    CopyImage("rgba4x2.png", "Images/grid.png");
    std::ifstream in(root_ / "Images/grid.png", std::ios::binary);
    std::ostringstream read;
    read << in.rdbuf();
    const std::string bytes = read.str();
    // IDAT is the type name of the PNG chunk that holds the compressed pixels. The header with the
    // size comes before it and so survives the cut.
    const std::size_t pixelData = bytes.find("IDAT");
    ASSERT_NE(pixelData, std::string::npos);
    // Keeps the four letters of the chunk type and two bytes of its data: enough to read the size,
    // too little to decode.
    Write("Images/cut.png", bytes.substr(0, pixelData + 6));  // the pixel data cut short

    Texture2D* grid = Resources::Load<Texture2D>("Images/grid");
    Texture2D* cut = Resources::Load<Texture2D>("Images/cut");
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(cut, nullptr);
    // Must be checked before the first call of pixels(), which decodes.
    EXPECT_FALSE(grid->holdsPixels());
    EXPECT_EQ(cut->width(), 4);
    EXPECT_EQ(cut->height(), 2);
    // The damaged file has loaded without complaint up to here; the error belongs to the first
    // request for its pixels.
    EXPECT_TRUE(log_.errors().empty());

    EXPECT_EQ(grid->pixels().size(), 8u);
    EXPECT_EQ(grid->pixels().front(), Color32(255, 0, 0, 255));
    EXPECT_TRUE(cut->pixels().empty());
    // The same call a second time: were the decoding tried again, the log would hold two lines
    // below instead of one.
    EXPECT_TRUE(cut->pixels().empty());
    ASSERT_EQ(log_.errors().size(), 1u);
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    // The rest of the line is the decoder's own wording and is left open.
    EXPECT_EQ(
        log_.errors()[0].rfind("Resources: cannot read \"Images/cut.png\": cannot decode it: ", 0),
        0u)
        << log_.errors()[0];
}

TEST_F(TextureSpriteTest, ASpriteWithoutSettingsCoversItsTextureFromTheCentre) {
    CopyImage("rgba4x2.png", "Sprites/hero.png");
    Sprite* sprite = Resources::Load<Sprite>("Sprites/hero");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name(), "hero");
    // Sprite and texture share one path and are told apart by the requested type; the sprite
    // refers to the texture that a direct load gives.
    EXPECT_EQ(sprite->texture(), Resources::Load<Texture2D>("Sprites/hero"));
    EXPECT_EQ(sprite->rect(), Rect(0, 0, 4, 2));
    EXPECT_EQ(sprite->normalizedPivot(), Vector2(0.5f, 0.5f));
    // The pivot in pixels is the normalized pivot times the size of the rectangle: 0.5 * 4 = 2 and
    // 0.5 * 2 = 1.
    EXPECT_EQ(sprite->pivot(), Vector2(2.0f, 1.0f));
    EXPECT_EQ(sprite->pixelsPerUnit(), 100.0f);
    EXPECT_EQ(Resources::Load<Sprite>("Sprites/hero"), sprite);
}

TEST_F(TextureSpriteTest, TheSideFileSetsRectPivotAndPixelsPerUnit) {
    CopyImage("rgba4x2.png", "Sprites/tile.png");
    // The settings are found by name: the image's path with .sprite.json in place of .png.
    Write("Sprites/tile.sprite.json",
          R"({"rect": {"x": 1, "y": 0, "width": 3, "height": 2}, "pivot": {"x": 0, "y": 1},
              "pixelsPerUnit": 16})");
    Sprite* sprite = Resources::Load<Sprite>("Sprites/tile");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->rect(), Rect(1, 0, 3, 2));
    EXPECT_EQ(sprite->normalizedPivot(), Vector2(0.0f, 1.0f));
    // Measured from the corner of the rectangle, not of the texture: 0 * 3 = 0 and 1 * 2 = 2,
    // without the rectangle's x of 1 being added.
    EXPECT_EQ(sprite->pivot(), Vector2(0.0f, 2.0f));
    EXPECT_EQ(sprite->pixelsPerUnit(), 16.0f);

    // Members that are left out keep their defaults, so without "rect" the sprite covers the whole
    // 4x2 texture.
    Write("Sprites/half.sprite.json", R"({"pivot": {"x": 0.5, "y": 0}})");
    CopyImage("rgba4x2.png", "Sprites/half.png");
    Sprite* half = Resources::Load<Sprite>("Sprites/half");
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(half->rect(), Rect(0, 0, 4, 2));
    EXPECT_EQ(half->normalizedPivot(), Vector2(0.5f, 0.0f));
    EXPECT_TRUE(log_.errors().empty());
}

struct SideFileCase {
    const char* label;
    std::string json;
    // The complete log line, prefix and file name included.
    std::string fault;
};

class BadSideFile : public assets_testing::ResourceFolder,
                    public ::testing::WithParamInterface<SideFileCase> {};

// A broken side file costs only the sprite: it is refused as a whole instead of falling back to
// the defaults, while the image still loads as a texture.
TEST_P(BadSideFile, GivesNoSpriteAndOneLine) {
    CopyImage("rgba4x2.png", "Sprites/bad.png");
    Write("Sprites/bad.sprite.json", GetParam().json);
    EXPECT_EQ(Resources::Load<Sprite>("Sprites/bad"), nullptr);
    EXPECT_EQ(log_.errors(), std::vector<std::string>{GetParam().fault});
    // The texture itself is fine.
    EXPECT_NE(Resources::Load<Texture2D>("Sprites/bad"), nullptr);
}

// RectOutside fails by one pixel: x 2 plus width 3 is 5, and the texture is 4 wide. The byte in
// NotJson is counted from 1, so byte 2 is the r after the brace. 1e300 is a valid JSON number but
// far above the largest float, about 3.4e38, and is refused instead of becoming infinite.
INSTANTIATE_TEST_SUITE_P(
    Resources, BadSideFile,
    ::testing::Values(
        SideFileCase{"NotJson",
                     "{rect:", "Resources: \"Sprites/bad.sprite.json\" is not valid JSON (byte 2)"},
        SideFileCase{"UnknownMember", R"({"pixelPerUnit": 10})",
                     "Resources: \"Sprites/bad.sprite.json\": unknown member \"pixelPerUnit\""},
        SideFileCase{"RectOutside", R"({"rect": {"x": 2, "y": 0, "width": 3, "height": 2}})",
                     "Resources: \"Sprites/bad.sprite.json\": the rectangle is not a non-empty "
                     "part of the 4x2 texture"},
        SideFileCase{"RectMissingMember", R"({"rect": {"x": 0, "y": 0, "width": 3}})",
                     "Resources: \"Sprites/bad.sprite.json\": \"rect\" needs the numbers \"x\" "
                     "\"y\" \"width\" \"height\""},
        SideFileCase{"PivotNotNumbers", R"({"pivot": {"x": "left", "y": 0}})",
                     "Resources: \"Sprites/bad.sprite.json\": \"pivot\" needs the numbers \"x\" "
                     "\"y\""},
        SideFileCase{"PixelsPerUnitZero", R"({"pixelsPerUnit": 0})",
                     "Resources: \"Sprites/bad.sprite.json\": the pixels per unit must be "
                     "positive"},
        SideFileCase{"PixelsPerUnitBeyondFloat", R"({"pixelsPerUnit": 1e300})",
                     "Resources: \"Sprites/bad.sprite.json\": \"pixelsPerUnit\" needs a number"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(TextureSpriteTest, CreateRefusesSettingsThatMakeNoSprite) {
    CopyImage("rgba4x2.png", "Sprites/hero.png");
    Texture2D* texture = Resources::Load<Texture2D>("Sprites/hero");
    EXPECT_EQ(Sprite::Create(nullptr, Rect(0, 0, 1, 1)), nullptr);
    EXPECT_EQ(Sprite::Create(texture, Rect(0, 0, 0, 2)), nullptr);
    EXPECT_EQ(Sprite::Create(texture, Rect(0, 0, 4, 2), {0.5f, 0.5f}, -1.0f), nullptr);
    // The rules for the rectangle and the pixels per unit have the same wording as for side files,
    // after a different prefix. The texture's name can only be given where there is a texture, so
    // the first line has none.
    EXPECT_EQ(log_.errors(),
              (std::vector<std::string>{
                  "Sprite::Create: no texture",
                  "Sprite::Create of hero: the rectangle is not a non-empty part of the 4x2 "
                  "texture",
                  "Sprite::Create of hero: the pixels per unit must be positive"}));
}

}  // namespace
