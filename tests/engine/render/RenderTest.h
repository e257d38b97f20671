#pragma once
// A fresh engine for render tests: the design-size screen, only the "Default" sorting layer, no
// global shader values, and helpers that make the usual pictures and objects.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "tests/support/EngineTest.h"

namespace render_testing {

class RenderTest : public testing_support::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A width × height texture of one colour, owned by the test.
    engine::Texture2D* SolidTexture(int width, int height, engine::Color color);
    // A sprite over the whole of a solid texture, pivot in the centre, 100 pixels per unit.
    engine::Sprite* SolidSprite(int width, int height, engine::Color color);
    // An orthographic camera at (0, 0, -10) looking along +z, half height `size`.
    engine::Camera* OrthographicCamera(const std::string& name, float size = 5.0f);

private:
    std::vector<engine::Ref<engine::Texture2D>> textures_;  // owned by Resources
    std::vector<engine::Ref<engine::Sprite>> sprites_;
};

void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-3f);

}  // namespace render_testing
