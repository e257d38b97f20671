/*
 * Puts shared engine state back to its defaults before each test and builds the textures, sprites
 * and cameras that tests draw with. The fixture keeps a reference to each texture and sprite it
 * makes and hands out bare pointers, which tests should not use past TearDown.
 */
#include "tests/engine/render/RenderTest.h"

#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/GameObject.h"

namespace render_testing {

void RenderTest::SetUp() {
    EngineTest::SetUp();
    engine::Screen::Reset();
    engine::SortingLayer::Reset();
    engine::Shader::ResetGlobals();
}

void RenderTest::TearDown() {
    EngineTest::TearDown();
    // The references are held through the base teardown, and sprites go before the textures they
    // were made from.
    sprites_.clear();
    textures_.clear();
}

engine::Texture2D* RenderTest::SolidTexture(int width, int height, engine::Color color) {
    auto texture =
        engine::Texture2D::Create("solid", width, height,
                                  std::vector<engine::Color32>(static_cast<std::size_t>(width) *
                                                                   static_cast<std::size_t>(height),
                                                               engine::Color32(color)));
    textures_.push_back(texture);
    return textures_.back().get();
}

engine::Sprite* RenderTest::SolidSprite(int width, int height, engine::Color color) {
    engine::Texture2D* texture = SolidTexture(width, height, color);
    // The rectangle is in pixels and the pivot in fractions of it, so 0.5 is the middle at any
    // size.
    sprites_.push_back(engine::Sprite::Create(
        texture, {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)},
        {0.5f, 0.5f}));
    return sprites_.back().get();
}

engine::Camera* RenderTest::OrthographicCamera(const std::string& name, float size) {
    engine::GameObject* object = engine::GameObject::Create(name);
    // Ten units back, so objects on the z = 0 plane lie in front of the camera.
    object->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = object->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(size);
    return camera;
}

void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance) {
    // Each axis is checked on its own, and a failure prints both whole vectors.
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual << " vs " << expected;
}

}  // namespace render_testing
