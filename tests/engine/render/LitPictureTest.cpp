// A small lit scene through a perspective camera, drawn offscreen, against the picture the same
// scene gave when every lit face went through the per-pixel triangle path and every scaled
// sprite was stretched anew for each copy. The cheaper ways of drawing (evenly lit faces as flat
// fills, stretched pictures scaled once) may move a channel by a few steps, never more than 4
// of 255, and must not move a pixel's coverage.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/PngImage.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/math/Color32.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/render/OffscreenPicture.h"
#include "tests/engine/render/RenderTest.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Vector3;

// The bound is inclusive: a channel that is off by 4 passes and one that is off by 5 fails. It
// applies to red, green and blue one at a time, not to their sum.
constexpr int kMostChannelSteps = 4;

// The helpers put objects straight into the scene and return nothing, so a test lists its contents
// as plain calls, then steps once and compares picture_ with the stored image.
class LitPictureTest : public render_testing::RenderTest {
protected:
    // The base SetUp runs first, and the picture is opened before the test makes its camera or
    // objects.
    void SetUp() override {
        RenderTest::SetUp();
        picture_.Open();
        material_ = engine::Material::Create("lit-fog", "stone");
        material_->SetColor(Color32(150, 170, 210, 255));
    }

    // Every box is handed the same material_ through SetSharedMaterial, so no box has a copy of
    // its own and a change to material_ would reach them all.
    void Box(const char* name, Vector3 position, Vector3 scale, Vector3 degrees = {}) {
        GameObject* box = GameObject::Create(name);
        box->transform()->SetPosition(position);
        box->transform()->SetLocalScale(scale);
        box->transform()->SetEulerAngles(degrees);
        box->AddComponent<engine::PrimitiveMesh>();
        box->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material_.get());
    }

    // Angles and range are the same for every light, whatever its type; the stored picture depends
    // on them, so changing either here means a new reference image.
    void Light(engine::LightType type, Vector3 position, Color color, float intensity) {
        auto* light = GameObject::Create("light")->AddComponent<engine::Light>();
        light->transform()->SetPosition(position);
        light->transform()->SetEulerAngles({20, -15, 0});
        light->SetType(type);
        light->SetColor(color);
        light->SetIntensity(intensity);
        light->SetRange(14.0f);
    }

    // A picture whose every pixel differs from its neighbours a little, so that a stretch that
    // samples it elsewhere shows.
    engine::Sprite* Gradient(int width, int height) {
        // Pixels are appended row by row, so the one at (x, y) has index y * width + x, and the
        // texture gets exactly width * height of them.
        std::vector<Color32> pixels;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // The product comes before the integer division; x / width alone would be 0
                // everywhere. At 64 by 48, red runs from 40 to 236 in steps of 3 or 4, green from
                // 40 to 235 and blue from 220 down to 122, so the casts lose nothing. The first
                // four columns and rows have alpha 128, which brings blending into the comparison.
                pixels.emplace_back(
                    static_cast<std::uint8_t>(40 + 200 * x / width),
                    static_cast<std::uint8_t>(40 + 200 * y / height),
                    static_cast<std::uint8_t>(220 - 100 * (x + y) / (width + height)),
                    static_cast<std::uint8_t>(x < 4 || y < 4 ? 128 : 255));
            }
        }
        auto* texture = engine::Texture2D::Create("gradient", width, height, pixels);
        return engine::Sprite::Create(
            texture, {0, 0, static_cast<float>(width), static_cast<float>(height)});
    }

    // Only x and y are scaled. All pictures get sorting order 1, so that number does not decide
    // which of two overlapping pictures is in front.
    void Picture(const char* name, engine::Sprite* sprite, Vector3 position, float scale,
                 Color tint, bool flipX = false) {
        auto* renderer = GameObject::Create(name)->AddComponent<engine::SpriteRenderer>();
        renderer->transform()->SetPosition(position);
        renderer->transform()->SetLocalScale({scale, scale, 1});
        renderer->SetSprite(sprite);
        renderer->SetColor(tint);
        renderer->SetFlipX(flipX);
        renderer->SetSortingOrder(1);
    }

    render_testing::OffscreenPicture picture_;
    // The boxes are given only the raw pointer, so this has to live until the frame has been
    // drawn.
    std::unique_ptr<engine::Material> material_;
};

TEST_F(LitPictureTest, ALitRoomWithStretchedPicturesStaysWithinFourStepsOfItsReference) {
    GameObject* eye = GameObject::Create("camera");
    // From here the wall's near face is 18.5 units away (z 8.5). A 60 degree view reaches at least
    // 10.7 units up at that distance while the wall ends at 6, so the background colour is part of
    // the picture too.
    eye->transform()->SetPosition({0, 0, -10});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetFieldOfView(60.0f);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color32(27, 34, 54, 255));
    // These are global shader values, not properties of material_, and have to be in place before
    // the Step that draws.
    engine::Shader::SetGlobalFloat("_gFogDensity", 0.6f);
    engine::Shader::SetGlobalVector("_gFogRange", {-2, 2, 8, 12});

    // The far wall and the floor are lit evenly; the blocks near the lamp are not.
    Box("wall", {0, 0, 9}, {16, 12, 1});
    Box("floor", {0, -4, 3}, {14, 0.5f, 12});
    Box("pillar", {-3.5f, 0, 2}, {1, 8, 1}, {0, 25, 0});
    Box("block", {2.5f, -1.5f, 0}, {1.5f, 1.5f, 1.5f}, {15, 35, 0});
    Box("near lamp", {1.2f, 2.2f, -2}, {1, 1, 1});
    // The lamp is 1.5 units in front of the near face of "near lamp" and 12.5 in front of the
    // wall's, so its light varies quickly across the first and slowly across the second.
    Light(engine::LightType::Point, {1.5f, 2, -4}, Color(1.0f, 0.8f, 0.6f, 1), 1.2f);
    Light(engine::LightType::Directional, {0, 0, 0}, Color::white, 0.3f);

    // One sprite serves all four pictures at four different scales, so a stretched copy kept for
    // one scale must not turn up in another.
    engine::Sprite* gradient = Gradient(64, 48);
    Picture("grown", gradient, {-1, 1, 0}, 1.7f, Color::white);
    Picture("shrunk", gradient, {1.5f, 2.5f, 0}, 0.6f, Color(1, 0.5f, 0.5f, 1));
    Picture("mirrored", gradient, {1, -2, 0}, 1.3f, Color::white, true);
    // Taking 60 degrees as the vertical angle, the view at z 0 reaches 5.77 units up and 5.77 *
    // 540 / 960 = 3.25 sideways. The centre at x -3.3 is just outside, so this picture has to be
    // cut at the border.
    Picture("past the edge", gradient, {-3.3f, 3.6f, 0}, 2.2f, Color(1, 1, 1, 0.6f));

    // The scene must be complete before this frame, and Take must come after it.
    Step();
    picture_.Take();

    std::string failure;
    const std::optional<engine::PngImage> reference = engine::PngImage::Read(
        std::filesystem::path(CF_SOURCE_DIR) / "tests/fixtures/images/lit-room.png", failure);
    ASSERT_TRUE(reference) << failure;
    // The loops take their bounds from the reference and use the same column and row for the drawn
    // picture, so a wrong size has to stop the test here.
    ASSERT_EQ(reference->width, 540);
    ASSERT_EQ(reference->height, 960);
    int worst = 0, worstColumn = 0, worstRow = 0;
    for (int row = 0; row < reference->height; ++row) {
        for (int column = 0; column < reference->width; ++column) {
            const Color32 expected =
                reference->pixels[static_cast<std::size_t>(row * reference->width + column)];
            const Color32 drawn = picture_.Pixel(column, row);
            // The channels widen to int before the subtraction, so 10 - 12 gives -2 and counts as
            // 2 steps. Alpha is left out.
            const int steps =
                std::max({std::abs(drawn.r - expected.r), std::abs(drawn.g - expected.g),
                          std::abs(drawn.b - expected.b)});
            // With a strict comparison the first pixel that reaches the worst value, in row order,
            // is the one reported.
            if (steps > worst) {
                worst = steps;
                worstColumn = column;
                worstRow = row;
            }
        }
    }
    // Checked once after the scan, so a bad picture gives one message with the worst place rather
    // than one for each of 518400 pixels.
    EXPECT_LE(worst, kMostChannelSteps) << "at column " << worstColumn << ", row " << worstRow;
}

}  // namespace
