#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/math/Color32.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/render/OffscreenPicture.h"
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
        picture.Open();
    }
    void SaveAndLoad() { picture.Take(); }

    // The pixel at world (x, y) on the z = 0 plane.
    Color32 At(float x, float y) const {
        return picture.Pixel(static_cast<int>(270.0f + x * 96.0f),
                             static_cast<int>(480.0f - y * 96.0f));
    }

    render_testing::OffscreenPicture picture;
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

TEST_F(ScreenshotTest, GrayTurnsASpriteGreyAndZeroGivesItsColourBack) {
    OrthographicCamera("camera")->SetBackgroundColor(Color32(20, 40, 60, 255));
    // A picture of two colours, so the grey of each can be told apart from a flat tint.
    auto* texture = SolidTexture(100, 100, Color::red);
    std::vector<Color32> pixels(texture->pixels().begin(), texture->pixels().end());
    for (std::size_t i = 0; i < pixels.size() / 2; ++i) pixels[i] = Color32(0, 255, 0, 255);
    auto* twoTone = engine::Texture2D::Create("two-tone", 100, 100, pixels);
    auto* sprite = engine::Sprite::Create(twoTone, {0, 0, 100, 100}, {0.5f, 0.5f}, 100.0f);

    auto shader = engine::Material::Create("Custom/Diffuse2DTexture_noShadow_gray", "gray");
    shader->SetFloat("_gray", 1.0f);
    auto colour = engine::Material::CreateCopy(*shader);
    colour->SetFloat("_gray", 0.0f);
    const auto place = [&](const char* name, float x, engine::Material* material) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition({x, 0, 0});
        auto* renderer = object->AddComponent<engine::SpriteRenderer>();
        renderer->SetSprite(sprite);
        renderer->SetSharedMaterial(material);
    };
    place("grey", -1.0f, shader.get());
    place("coloured", 1.0f, colour.get());

    Step();
    SaveAndLoad();
    // The image's first rows are its top: green above, red below.
    EXPECT_EQ(At(-1.0f, 0.25f), Color32(150, 150, 150, 255));  // 0.587 of full green
    EXPECT_EQ(At(-1.0f, -0.25f), Color32(76, 76, 76, 255));    // 0.299 of full red
    EXPECT_EQ(At(1.0f, 0.25f), Color32(0, 255, 0, 255));
    EXPECT_EQ(At(1.0f, -0.25f), Color32(255, 0, 0, 255));
}

TEST_F(ScreenshotTest, ARunWithoutCamerasShowsTheBackground) {
    Step();
    SaveAndLoad();
    EXPECT_EQ(At(0, 0), Color32(24, 28, 38, 255));
}

}  // namespace
