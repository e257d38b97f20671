#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/math/Color32.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/ui/FrameDrawList.h"
#include "engine/ui/Image.h"
#include "tests/engine/render/OffscreenPicture.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::DrawKind;
using engine::GameObject;

// A blue image, a red particle and a green image, siblings in that order, all centred on an
// overlay canvas of 1080 x 1920 units on the 540 x 960 screen (half a pixel per unit).
class CanvasEffectsTest : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        back = AddImage("back", 400, Color::blue);

        particles = GameObject::Create("sparks");
        particles->transform()->SetParent(canvasRect, false);
        auto* system = particles->AddComponent<engine::ParticleSystem>();
        system->emission().enabled = false;
        system->main().startSpeed = 0.0f;
        system->main().startSize = 200.0f;
        system->main().startLifetime = 100.0f;
        system->main().startColor = Color::red;
        system->shape().enabled = false;
        // A solid square instead of the soft dot, so its edge is sharp.
        const std::vector<Color32> white(16, Color32(255, 255, 255, 255));
        solid = engine::Material::Create("sprite", "spark");
        solid->SetMainTexture(engine::Texture2D::Create("white", 4, 4, white));
        system->GetComponent<engine::ParticleSystemRenderer>()->SetSharedMaterial(solid.get());
        system->Emit(1);

        front = AddImage("front", 100, Color::green);
    }

    engine::Image* AddImage(const char* name, float size, Color color) {
        engine::RectTransform* rect = AddPanel(name);
        rect->SetSizeDelta({size, size});
        auto* image = rect->gameObject()->AddComponent<engine::Image>();
        image->SetColor(color);
        return image;
    }

    // The kinds of the canvas pass's items, in drawing order.
    static std::vector<DrawKind> CanvasKinds(const engine::DrawList& list) {
        std::vector<DrawKind> kinds;
        for (const engine::DrawItem& item : list.passes.back().items) kinds.push_back(item.kind);
        return kinds;
    }

    engine::Image* back = nullptr;
    GameObject* particles = nullptr;
    engine::Image* front = nullptr;
    std::unique_ptr<engine::Material> solid;
};

TEST_F(CanvasEffectsTest, AParticleUnderACanvasIsDrawnBetweenItsSiblingsAndNotByTheCameras) {
    GameObject::Create("camera")->AddComponent<engine::Camera>();
    Step();
    engine::DrawList list = engine::BuildDrawList();
    ASSERT_EQ(list.passes.size(), 2u);
    EXPECT_TRUE(list.passes.front().items.empty()) << "the camera drew the canvas's particle";
    EXPECT_EQ(CanvasKinds(list),
              (std::vector<DrawKind>{DrawKind::Canvas, DrawKind::Particles, DrawKind::Canvas}));

    // The sibling order is the drawing order: the particle moved last covers both images.
    particles->transform()->SetAsLastSibling();
    EXPECT_EQ(CanvasKinds(engine::BuildDrawList()),
              (std::vector<DrawKind>{DrawKind::Canvas, DrawKind::Canvas, DrawKind::Particles}));

    // Deeper in the canvas's tree (below an image) it is still the canvas's, drawn after its
    // parent, never by the camera.
    particles->transform()->SetParent(front->transform(), false);
    list = engine::BuildDrawList();
    ASSERT_EQ(list.passes.size(), 2u);
    EXPECT_TRUE(list.passes.front().items.empty()) << "the camera drew a nested particle";
    EXPECT_EQ(CanvasKinds(list),
              (std::vector<DrawKind>{DrawKind::Canvas, DrawKind::Canvas, DrawKind::Particles}));

    // A switched-off canvas hides its effects as it hides its graphics.
    canvas->SetEnabled(false);
    list = engine::BuildDrawList();
    ASSERT_EQ(list.passes.size(), 1u);
    EXPECT_TRUE(list.passes.front().items.empty());
}

TEST_F(CanvasEffectsTest, TheScreenshotShowsTheParticleBetweenTheTwoImages) {
    render_testing::OffscreenPicture picture;
    picture.Open();
    Step();
    picture.Take();
    // From the centre (270, 480) outwards: the front image (25 pixels on each side), the
    // particle (50), the back image (100), then the background.
    EXPECT_EQ(picture.Pixel(270, 480), Color32(0, 255, 0, 255));
    EXPECT_EQ(picture.Pixel(270 + 37, 480), Color32(255, 0, 0, 255));
    EXPECT_EQ(picture.Pixel(270, 480 - 37), Color32(255, 0, 0, 255));
    EXPECT_EQ(picture.Pixel(270 + 75, 480), Color32(0, 0, 255, 255));
    EXPECT_EQ(picture.Pixel(270 + 150, 480), Color32(24, 28, 38, 255));
}

}  // namespace
