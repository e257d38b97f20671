#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "engine/assets/PngImage.h"
#include "engine/backend/Backend.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/math/Color32.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/render/RenderTest.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::GameObject;

// The offscreen picture of a small scene, saved as PNG and read back. The orthographic camera
// shows 10 units over 960 pixels: 96 pixels per unit, the origin at pixel (270, 480) counted
// from the top-left as images are.
class ScreenshotTest : public render_testing::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        backend = engine::CreateOffscreenBackend();
        ASSERT_NE(backend, nullptr);
        engine::PlayerLoop::SetHooks({{}, [this] { backend->Render(); }});
        const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        file = std::filesystem::path(CF_BINARY_DIR) / ("screenshot-" + test + ".png");
        std::filesystem::remove(file);
    }
    void TearDown() override {
        RenderTest::TearDown();
        backend.reset();
    }

    void SaveAndLoad() {
        ASSERT_TRUE(backend->SaveScreenshot(file));
        ASSERT_TRUE(std::filesystem::exists(file));
        std::ifstream in(file, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        std::string failure;
        picture = engine::PngImage::Decode(bytes.str(), failure);
        ASSERT_TRUE(picture) << failure;
        ASSERT_EQ(picture->width, 540);
        ASSERT_EQ(picture->height, 960);
    }

    // The pixel at world (x, y) on the z = 0 plane.
    Color32 At(float x, float y) const {
        const int column = static_cast<int>(270.0f + x * 96.0f);
        const int row = static_cast<int>(480.0f - y * 96.0f);
        return picture->pixels[static_cast<std::size_t>(row * picture->width + column)];
    }

    std::unique_ptr<engine::Backend> backend;
    std::filesystem::path file;
    std::optional<engine::PngImage> picture;
};

TEST_F(ScreenshotTest, SpritesMeshesAndTheClearColourLandOnTheirPixels) {
    engine::Camera* camera = OrthographicCamera("camera");
    camera->SetBackgroundColor(Color32(20, 40, 60, 255));

    auto* red = GameObject::Create("red")->AddComponent<engine::SpriteRenderer>();
    red->SetSprite(SolidSprite(100, 100, Color::white));
    red->SetColor(Color::red);

    GameObject* heart = GameObject::Create("heart");
    heart->transform()->SetPosition({-1.5f, 3, 0});
    auto* fill = heart->AddComponent<engine::SpriteRenderer>();
    fill->SetSprite(SolidSprite(200, 200, Color::green));
    auto cutoff = engine::Material::Create("sprite-cutoff", "fill");
    cutoff->SetFloat("_Cutoff", 0.5f);
    fill->SetSharedMaterial(cutoff.get());

    auto quad = engine::Mesh::Create("quad");
    quad->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    quad->SetTriangles({0, 1, 2, 0, 2, 3});
    GameObject* block = GameObject::Create("block");
    block->transform()->SetPosition({1, -3, 0});
    block->AddComponent<engine::MeshFilter>()->SetSharedMesh(quad.get());
    auto unlit = engine::Material::Create("unlit", "blue");
    unlit->SetColor(Color::blue);
    block->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(unlit.get());

    // A translucent sprite in front of the red one, sorted over it.
    GameObject* veil = GameObject::Create("veil");
    veil->transform()->SetPosition({0.25f, 0, 0});
    auto* veilSprite = veil->AddComponent<engine::SpriteRenderer>();
    veilSprite->SetSprite(SolidSprite(50, 100, Color::white));
    veilSprite->SetColor({0, 0, 1, 0.5f});
    veilSprite->SetSortingOrder(1);

    Step();
    SaveAndLoad();
    EXPECT_EQ(At(-2.5f, -4.5f), Color32(20, 40, 60, 255));
    EXPECT_EQ(At(-0.3f, 0.3f), Color32(255, 0, 0, 255));
    EXPECT_EQ(At(1.5f, -2.5f), Color32(0, 0, 255, 255));
    EXPECT_EQ(At(-1.5f, 2.5f), Color32(0, 255, 0, 255));   // the lower half of the heart
    EXPECT_EQ(At(-1.5f, 3.5f), Color32(20, 40, 60, 255));  // its upper half is cut off
    const Color32 veiled = At(0.3f, 0.3f);
    EXPECT_NEAR(veiled.r, 128, 2);
    EXPECT_NEAR(veiled.b, 127, 2);
}

TEST_F(ScreenshotTest, ARunWithoutCamerasShowsTheBackground) {
    Step();
    SaveAndLoad();
    EXPECT_EQ(At(0, 0), Color32(24, 28, 38, 255));
}

}  // namespace
