#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/FrameDrawList.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// A coin's flight to the money counter: a straight line from where it lies to the counter's
// world position, taken when the flight starts, over `seconds`.
class CoinFlight : public engine::MonoBehaviour {
public:
    Vector3 from;
    Vector3 to;
    float seconds = 0.5f;

protected:
    void Update() override {
        elapsed_ += engine::Time::deltaTime();
        transform()->SetPosition(Vector3::Lerp(from, to, elapsed_ / seconds));
    }

private:
    float elapsed_ = 0.0f;
};

// The fight's perspective camera looking down at the board, and the HUD on a canvas standing
// in its view: 1080 x 1920 units on the 540 x 960 screen, the money counter 120 units in from
// the right edge and 80 down from the top, so its centre is at pixel (480, 920).
class CameraCanvasTest : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        GameObject* eye = GameObject::Create("FightCamera");
        eye->transform()->SetPosition({0, 8, -10});
        eye->transform()->SetRotation(engine::Quaternion::Euler(30, 0, 0));
        camera = eye->AddComponent<engine::Camera>();
        canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(camera);
        canvas->SetPlaneDistance(5.0f);

        counter = AddPanel("money");
        counter->SetAnchorMin({1, 1});
        counter->SetAnchorMax({1, 1});
        counter->SetAnchoredPosition({-120, -80});
        counter->SetSizeDelta({160, 60});
        counter->gameObject()->AddComponent<engine::Image>();
    }

    // Where the counter's image is drawn: the centre of its corners through the canvas pass.
    engine::Vector2 DrawnCounterCentre() const {
        const engine::DrawList list = engine::BuildDrawList();
        const engine::DrawPass& pass = list.passes.back();
        EXPECT_EQ(pass.camera, camera);
        Vector3 sum;
        for (const engine::DrawVertex& vertex : pass.items.at(0).vertices) {
            const Vector3 ndc = pass.viewProjection.MultiplyPoint(vertex.position);
            sum += Vector3((ndc.x + 1) * 0.5f * pass.viewport.width,
                           (ndc.y + 1) * 0.5f * pass.viewport.height, 0);
        }
        const Vector3 centre = sum / static_cast<float>(pass.items.at(0).vertices.size());
        return {centre.x, centre.y};
    }

    static void ExpectOnCounterPixel(Vector3 screen) {
        EXPECT_NEAR(screen.x, 480.0f, 0.05f);
        EXPECT_NEAR(screen.y, 920.0f, 0.05f);
    }

    engine::Camera* camera = nullptr;
    engine::RectTransform* counter = nullptr;
};

TEST_F(CameraCanvasTest, TheCanvasStandsInTheCameraViewSoUiAndWorldPositionsAgree) {
    // The counter's world position lies on the canvas plane and projects to its pixel, where
    // the canvas draws it.
    const Vector3 screen = camera->WorldToScreenPoint(counter->position());
    ExpectOnCounterPixel(screen);
    EXPECT_NEAR(screen.z, 5.0f, 1e-3f);
    const engine::Vector2 drawn = DrawnCounterCentre();
    ExpectOnCounterPixel({drawn.x, drawn.y, 0});

    // The canvas follows its camera: a turned and moved camera still shows the counter there.
    camera->transform()->SetPosition({3, 6, -12});
    camera->transform()->SetRotation(engine::Quaternion::Euler(20, -15, 5));
    ExpectOnCounterPixel(camera->WorldToScreenPoint(counter->position()));
    const engine::Vector2 turned = DrawnCounterCentre();
    ExpectOnCounterPixel({turned.x, turned.y, 0});
    EXPECT_NEAR(canvas->transform()->lossyScale().x, 2.0f * 5.0f * std::tan(0.5236f) / 1920.0f,
                1e-6f);
}

TEST_F(CameraCanvasTest, ACoinFlyingFromABoardCellLandsOnTheMoneyCounter) {
    GameObject* cell = GameObject::Create("cell 2,3");
    cell->transform()->SetPosition({1.5f, 0, 2});
    GameObject* coin = GameObject::Create("coin");
    coin->transform()->SetPosition(cell->transform()->position());
    auto* flight = coin->AddComponent<CoinFlight>();
    flight->from = cell->transform()->position();
    flight->to = counter->position();

    const Vector3 start = camera->WorldToScreenPoint(coin->transform()->position());
    EXPECT_GT(Vector3::Distance(start, {480, 920, start.z}), 300.0f);  // far from the counter
    Step(40);                                                          // past the half second
    ExpectOnCounterPixel(camera->WorldToScreenPoint(coin->transform()->position()));
}

TEST_F(CameraCanvasTest, WithoutAUsableCameraTheCanvasCoversTheScreenAsAnOverlay) {
    canvas->SetWorldCamera(nullptr);
    EXPECT_FALSE(canvas->cameraPlacement().has_value());
    EXPECT_EQ(canvas->transform()->position(), Vector3::zero);
    const engine::DrawList list = engine::BuildDrawList();
    EXPECT_EQ(list.passes.back().camera, nullptr);

    // A camera below the canvas cannot place it: the placement would move the camera too.
    camera->transform()->SetParent(canvas->transform(), true);
    canvas->SetWorldCamera(camera);
    EXPECT_FALSE(canvas->cameraPlacement().has_value());
    EXPECT_EQ(engine::BuildDrawList().passes.back().camera, nullptr);
}

}  // namespace
