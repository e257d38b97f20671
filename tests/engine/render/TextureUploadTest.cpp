// An uploaded texture lets its decoded pixels go and still draws: in the backend that holds it,
// in a backend made later (which reads the file again) and as a grey copy.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/PngImage.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Application.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/math/Color32.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/render/OffscreenPicture.h"
#include "tests/engine/render/RenderTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchFolder.h"

namespace {

using engine::Color32;
using engine::GameObject;
using engine::Texture2D;

constexpr Color32 kBackground(20, 40, 60, 255);
constexpr Color32 kGreen(0, 255, 0, 255);
constexpr Color32 kRed(255, 0, 0, 255);

// A 100 x 100 picture in the resource root, green above and red below, drawn by an orthographic
// camera of 96 pixels per unit with the origin at pixel (270, 480).
class TextureUploadTest : public render_testing::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        root_ = testing_support::ScratchFolder("texture_tests") / "assets";
        std::filesystem::create_directories(root_ / "Images");
        std::vector<Color32> pixels(100 * 100, kRed);
        std::fill(pixels.begin(), pixels.begin() + 50 * 100, kGreen);
        std::string failure;
        ASSERT_TRUE(engine::PngImage::Write(root_ / "Images/two-tone.png", 100, 100, pixels.data(),
                                            400, failure))
            << failure;
        engine::Application::SetPaths(root_, root_);
        OrthographicCamera("camera")->SetBackgroundColor(kBackground);
    }
    void TearDown() override {
        RenderTest::TearDown();
        engine::Application::SetPaths({}, {});
    }

    Texture2D* LoadTexture() { return engine::Resources::Load<Texture2D>("Images/two-tone"); }

    engine::SpriteRenderer* Place(Texture2D* texture, float x) {
        auto* renderer = GameObject::Create("picture")->AddComponent<engine::SpriteRenderer>();
        renderer->transform()->SetPosition({x, 0, 0});
        renderer->SetSprite(engine::Sprite::Create(texture, {0, 0, 100, 100}));
        return renderer;
    }

    // The upper and lower halves of what a fresh offscreen backend draws at x in its last frame.
    std::vector<Color32> DrawnHalves(float x, int frames = 1) {
        render_testing::OffscreenPicture picture;
        picture.Open();
        Step(frames);
        picture.Take();
        engine::PlayerLoop::SetHooks({});  // the picture's backend goes with it
        const int column = static_cast<int>(270.0f + x * 96.0f);
        return {picture.Pixel(column, 480 - 24), picture.Pixel(column, 480 + 24)};
    }

    std::filesystem::path root_;
};

TEST_F(TextureUploadTest, AnUploadedFileTextureDropsItsPixelsAndStillDraws) {
    Texture2D* texture = LoadTexture();
    ASSERT_NE(texture, nullptr);
    const std::vector<Color32> loaded(texture->pixels().begin(), texture->pixels().end());
    Place(texture, 0.0f);
    ASSERT_TRUE(texture->holdsPixels());

    EXPECT_EQ(DrawnHalves(0.0f), (std::vector<Color32>{kGreen, kRed}));
    EXPECT_FALSE(texture->holdsPixels());

    // A later backend uploads it again, from the file.
    EXPECT_EQ(DrawnHalves(0.0f), (std::vector<Color32>{kGreen, kRed}));
    EXPECT_FALSE(texture->holdsPixels());
    // Whoever asks for the pixels gets them as loaded.
    EXPECT_EQ(std::vector<Color32>(texture->pixels().begin(), texture->pixels().end()), loaded);
    EXPECT_TRUE(texture->holdsPixels());
}

// The offscreen drawer takes its own copy of the texels from the upload's decode: the file,
// gone since the load, is not read again and nothing is lost or said.
TEST_F(TextureUploadTest, AnOffscreenUploadDecodesTheFileOnce) {
    Texture2D* texture = LoadTexture();
    ASSERT_NE(texture, nullptr);
    Place(texture, 0.0f);
    std::filesystem::remove(root_ / "Images/two-tone.png");

    testing_support::LogCapture log;
    EXPECT_EQ(DrawnHalves(0.0f, 3), (std::vector<Color32>{kGreen, kRed}));
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
    EXPECT_FALSE(texture->holdsPixels());
}

TEST_F(TextureUploadTest, AGreyCopyOfAReleasedTextureIsMadeFromTheFile) {
    Texture2D* texture = LoadTexture();
    ASSERT_NE(texture, nullptr);
    Place(texture, -1.0f);
    DrawnHalves(-1.0f);
    ASSERT_FALSE(texture->holdsPixels());

    auto gray = engine::Material::Create("Custom/Diffuse2DTexture_noShadow_gray", "gray");
    gray->SetFloat("_gray", 1.0f);
    Place(texture, 1.0f)->SetSharedMaterial(gray.get());
    EXPECT_EQ(DrawnHalves(1.0f),
              (std::vector<Color32>{Color32(150, 150, 150, 255), Color32(76, 76, 76, 255)}));
}

TEST_F(TextureUploadTest, ATextureMadeAtRunTimeKeepsItsOnlyCopy) {
    Texture2D* texture = SolidTexture(100, 100, engine::Color::red);
    Place(texture, 0.0f);
    EXPECT_EQ(DrawnHalves(0.0f), (std::vector<Color32>{kRed, kRed}));
    EXPECT_TRUE(texture->holdsPixels());
    EXPECT_EQ(DrawnHalves(0.0f), (std::vector<Color32>{kRed, kRed}));
}

// Its picture is lost (the sprite shows as its plain colour, white), said once, not retried.
TEST_F(TextureUploadTest, ReleasedPixelsWhoseFileIsGoneLoseThePictureAndSaySoOnce) {
    Texture2D* texture = LoadTexture();
    ASSERT_NE(texture, nullptr);
    Place(texture, 0.0f);
    DrawnHalves(0.0f);
    std::filesystem::remove(root_ / "Images/two-tone.png");

    testing_support::LogCapture log;
    const Color32 white(255, 255, 255, 255);
    EXPECT_EQ(DrawnHalves(0.0f, 3), (std::vector<Color32>{white, white}));
    EXPECT_TRUE(texture->pixels().empty());
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors().front().find("Images/two-tone.png"), std::string::npos)
        << log.errors().front();
}

}  // namespace
