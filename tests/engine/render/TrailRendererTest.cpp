#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/FrameDrawList.h"
#include "tests/engine/render/RenderTest.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::TrailRenderer;
using engine::Vector3;

// Puts its object at velocity × time in Update, as a flying weapon's motion would.
class Flight : public engine::MonoBehaviour {
public:
    Vector3 velocity{2.0f, 0.0f, 0.0f};

protected:
    void Update() override { transform()->SetPosition(velocity * engine::Time::time()); }
};

class TrailRendererTest : public render_testing::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        camera = OrthographicCamera("camera");
        GameObject* coin = GameObject::Create("coin");
        flight = coin->AddComponent<Flight>();
        trail = coin->AddComponent<TrailRenderer>();
    }

    // Frames until `seconds` of game time have passed.
    void RunFor(float seconds) {
        const float end = engine::Time::time() + seconds;
        while (engine::Time::time() < end - 1e-6f) Step();
    }

    engine::Camera* camera = nullptr;
    Flight* flight = nullptr;
    TrailRenderer* trail = nullptr;
};

TEST_F(TrailRendererTest, ItsLengthIsTheDistanceCoveredInItsTime) {
    for (const float time : {0.25f, 0.5f, 0.8f}) {
        SCOPED_TRACE(time);
        trail->SetTime(time);
        trail->Clear();
        flight->SetEnabled(true);
        RunFor(1.0f);
        // 2 units a second: the trail is as long as the last `time` seconds of the flight,
        // whatever the spacing of its points.
        EXPECT_NEAR(trail->length(), 2.0f * time, 1e-3f);
        EXPECT_EQ(trail->Path().front(), trail->transform()->position());

        // A shorter time shortens it at once; a still object's trail is gone after its time.
        trail->SetTime(time / 2.0f);
        EXPECT_NEAR(trail->length(), time, 1e-3f);
        trail->SetTime(time);
        flight->SetEnabled(false);
        RunFor(time / 2.0f);
        EXPECT_NEAR(trail->length(), time, 2e-2f);
        RunFor(time / 2.0f + 0.05f);
        EXPECT_EQ(trail->length(), 0.0f);
        EXPECT_TRUE(trail->Path().empty());
    }
}

TEST_F(TrailRendererTest, WidthAndColourRunFromStartToEndAlongItsLength) {
    trail->SetTime(0.5f);
    trail->SetStartWidth(0.4f);
    trail->SetEndWidth(0.1f);
    trail->SetColorGradient(
        engine::Gradient({{Color::white, 0.0f}, {Color::red, 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}}));
    RunFor(1.0f);

    std::vector<engine::DrawItem> items;
    trail->AppendDrawItems(engine::CameraView::Of(*camera), items);
    ASSERT_EQ(items.size(), 1u);
    const auto& vertices = items[0].vertices;
    ASSERT_GE(vertices.size(), 6u);
    const Vector3 head = trail->transform()->position();
    for (std::size_t i = 0; i + 1 < vertices.size(); i += 2) {
        const Vector3 middle = (vertices[i].position + vertices[i + 1].position) * 0.5f;
        const float u = Vector3::Distance(middle, head) / trail->length();
        SCOPED_TRACE(u);
        EXPECT_NEAR(Vector3::Distance(vertices[i].position, vertices[i + 1].position),
                    0.4f + (0.1f - 0.4f) * u, 1e-4f);
        EXPECT_NEAR(vertices[i].color.g, 1.0f - u, 1e-4f);  // white to red
        EXPECT_NEAR(vertices[i].color.a, 1.0f - u, 1e-4f);
        EXPECT_FLOAT_EQ(vertices[i].uv.x, u);
    }
    EXPECT_NEAR(Vector3::Distance(vertices[0].position, vertices[1].position), 0.4f, 1e-5f);
    const std::size_t last = vertices.size() - 2;
    EXPECT_NEAR(Vector3::Distance(vertices[last].position, vertices[last + 1].position), 0.1f,
                1e-5f);
    // Triangles join each pair to the next: two per segment.
    EXPECT_EQ(items[0].indices.size(), (vertices.size() / 2 - 1) * 6);
}

TEST_F(TrailRendererTest, ASwitchedOffTrailIsNotDrawnAndKeepsNoPointsMeanwhile) {
    trail->SetTime(2.0f);
    RunFor(0.25f);  // to x = 0.5
    trail->SetEnabled(false);
    RunFor(0.25f);  // to x = 1
    engine::DrawList list = engine::BuildDrawList();
    ASSERT_EQ(list.passes.size(), 1u);
    EXPECT_TRUE(list.passes[0].items.empty());

    trail->SetEnabled(true);
    const std::vector<Vector3> path = trail->Path();
    ASSERT_GE(path.size(), 2u);
    EXPECT_FLOAT_EQ(path[0].x, 1.0f);
    for (std::size_t i = 1; i < path.size(); ++i) EXPECT_LE(path[i].x, 0.5f + 1e-5f) << i;
    list = engine::BuildDrawList();
    ASSERT_EQ(list.passes[0].items.size(), 1u);
    EXPECT_EQ(list.passes[0].items[0].source, trail);
}

// Headless nothing reads a trail but the drawing: one made, or switched off and on again, samples
// nothing however far its object flies, and keeps its settings.
TEST_F(TrailRendererTest, HeadlessATrailSamplesNothing) {
    engine::Application::SetHeadless(true);
    GameObject* arrow = GameObject::Create("arrow");
    arrow->AddComponent<Flight>();
    auto* quiet = arrow->AddComponent<TrailRenderer>();
    quiet->SetTime(0.5f);
    RunFor(0.25f);
    quiet->SetEnabled(false);
    quiet->SetEnabled(true);
    RunFor(0.25f);
    EXPECT_TRUE(quiet->Path().empty());
    EXPECT_EQ(quiet->length(), 0.0f);
    EXPECT_GT(arrow->transform()->position().x, 0.9f);
    EXPECT_EQ(quiet->time(), 0.5f);
}

}  // namespace
