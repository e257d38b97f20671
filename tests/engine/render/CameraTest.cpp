/*
 * Checks a camera's conversions between screen, viewport and world points, its rays, its
 * projection matrix, its pixel size and the lookup of cameras by tag. Screen points carry pixels
 * in x and y and the distance along the view direction in z. The tests start from a 540 × 960
 * screen, an aspect of 0.5625, and the expected numbers are worked out from that. Screen is
 * static, so its size applies to cameras that have no target size of their own.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/render/RenderTest.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Camera;
using engine::GameObject;
using engine::Matrix4x4;
using engine::Vector3;
using render_testing::ExpectNear;

struct ProjectionCase {
    const char* name;
    bool orthographic;
    Vector3 position;
    Vector3 euler;
    // Elements (0, 2) and (1, 2) of a custom, oblique projection, when set.
    std::optional<std::pair<float, float>> oblique;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the struct's
// raw bytes.
void PrintTo(const ProjectionCase& params, std::ostream* out) {
    *out << params.name;
}

const ProjectionCase kProjectionCases[] = {
    {"perspective at the origin", false, {0, 0, 0}, {0, 0, 0}, std::nullopt},
    {"orthographic behind the origin", true, {0, 0, -10}, {0, 0, 0}, std::nullopt},
    {"perspective turned and raised", false, {3, 2, 1}, {20, 90, 10}, std::nullopt},
    {"orthographic turned", true, {-4, 1, 6}, {0, -135, 30}, std::nullopt},
    {"oblique perspective", false, {1, 1, -5}, {0, 0, 0}, std::make_pair(0.1f, 0.2f)},
};

// RenderTest already brings in the test base class, so the parameter comes from
// WithParamInterface; TestWithParam would add a second base.
class CameraProjection : public render_testing::RenderTest,
                         public testing::WithParamInterface<ProjectionCase> {};

// Corners and centre of the 540 × 960 screen, at near, middle and far depths, go to the world and
// back to the same screen point.
TEST_P(CameraProjection, ScreenToWorldToScreenRoundTrips) {
    const ProjectionCase& params = GetParam();
    GameObject* object = GameObject::Create("camera");
    object->transform()->SetPosition(params.position);
    object->transform()->SetEulerAngles(params.euler);
    auto* camera = object->AddComponent<Camera>();
    camera->SetOrthographic(params.orthographic);
    // The oblique elements go in last, on top of the finished projection, since a matrix that was
    // set no longer follows SetOrthographic.
    if (params.oblique) {
        Matrix4x4 matrix = camera->projectionMatrix();
        // These elements multiply the view depth into x and y, which moves the frustum's centre
        // line off the view axis.
        matrix(0, 2) = params.oblique->first;
        matrix(1, 2) = params.oblique->second;
        camera->SetProjectionMatrix(matrix);
    }
    for (float depth : {0.3f, 10.0f, 250.0f}) {
        for (Vector3 screen : {Vector3(0, 0), Vector3(540, 0), Vector3(0, 960), Vector3(540, 960),
                               Vector3(270, 480)}) {
            screen.z = depth;
            const Vector3 world = camera->ScreenToWorldPoint(screen);
            SCOPED_TRACE(testing::Message() << params.name << " at " << screen);
            ExpectNear(camera->WorldToScreenPoint(world), screen, 0.01f);
            // Going through the viewport must give the same world point. The tolerance grows with
            // depth: about 0.001 at 0.3 and 0.051 at 250.
            ExpectNear(camera->ViewportToWorldPoint(camera->ScreenToViewportPoint(screen)), world,
                       depth * 2e-4f + 1e-3f);
            // The depth is the distance along the view direction.
            EXPECT_NEAR(Vector3::Dot(world - params.position, object->transform()->forward()),
                        depth, depth * 1e-4f);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cameras, CameraProjection, testing::ValuesIn(kProjectionCases));

class CameraTest : public render_testing::RenderTest {};

TEST_F(CameraTest, ScreenPointsMapToTheExpectedWorldPoints) {
    // Half the height is 5, so half the width is 5 × 540 / 960 = 2.8125. The camera stands at z =
    // -10: depth 10 lands on z = 0 and depth 4 on z = -6.
    Camera* flat = OrthographicCamera("flat", 5.0f);
    ExpectNear(flat->ScreenToWorldPoint({270, 480, 10}), {0, 0, 0});
    ExpectNear(flat->ScreenToWorldPoint({540, 960, 10}), {2.8125f, 5, 0});
    ExpectNear(flat->ScreenToWorldPoint({0, 0, 4}), {-2.8125f, -5, -6});
    ExpectNear(flat->WorldToScreenPoint({2.8125f, -5, 3}), {540, 0, 13});
    ExpectNear(flat->WorldToViewportPoint({0, 2.5f, 0}), {0.5f, 0.75f, 10});

    auto* deep = GameObject::Create("deep")->AddComponent<Camera>();
    // The default field of view is 60 degrees, so the half height is 10 × tan 30° ≈ 5.77 at depth
    // 10 and twice that at depth 20.
    const float halfHeight = 10.0f * engine::Mathf::Tan(30.0f * engine::Mathf::Deg2Rad);
    ExpectNear(deep->ScreenToWorldPoint({540, 960, 10}), {halfHeight * 0.5625f, halfHeight, 10});
    ExpectNear(deep->ScreenToWorldPoint({270, 0, 20}), {0, -2.0f * halfHeight, 20});

    // Turned a quarter to the right, the camera looks along +x with its right along -z.
    deep->transform()->SetPosition({3, 2, 1});
    deep->transform()->SetEulerAngles({0, 90, 0});
    ExpectNear(deep->ScreenToWorldPoint({270, 480, 5}), {8, 2, 1});
    // A point behind the camera gets a negative depth: -7 - 3 = -10.
    EXPECT_NEAR(deep->WorldToScreenPoint({-7, 2, 1}).z, -10.0f, 1e-3f);
}

TEST_F(CameraTest, RaysStartOnTheNearPlaneAndLeaveTheCamera) {
    Camera* flat = OrthographicCamera("flat", 5.0f);
    const engine::Ray flatRay = flat->ScreenPointToRay({540, 480, 0});
    // The near plane is 0.3 ahead of the camera: -10 + 0.3 = -9.7.
    ExpectNear(flatRay.origin(), {2.8125f, 0, -9.7f});
    ExpectNear(flatRay.direction(), {0, 0, 1});

    auto* deep = GameObject::Create("deep")->AddComponent<Camera>();
    const engine::Ray center = deep->ScreenPointToRay({270, 480, 0});
    ExpectNear(center.origin(), {0, 0, 0.3f});
    ExpectNear(center.direction(), {0, 0, 1});
    const engine::Ray corner = deep->ScreenPointToRay({540, 960, 0});
    const Vector3 cornerPoint = deep->ScreenToWorldPoint({540, 960, 10});
    ExpectNear(corner.direction(), cornerPoint.normalized());
    // The distance is measured from the ray's origin on the near plane, not from the camera.
    ExpectNear(corner.GetPoint((cornerPoint - corner.origin()).magnitude()), cornerPoint);
}

TEST_F(CameraTest, ASetProjectionSticksUntilReset) {
    auto* camera = GameObject::Create("camera")->AddComponent<Camera>();
    Matrix4x4 custom = camera->projectionMatrix();
    custom(0, 2) = 0.25f;
    camera->SetProjectionMatrix(custom);
    // This setting and the next change nothing while the custom matrix is in force; after the
    // reset the orthographic one shows.
    camera->SetFieldOfView(90.0f);
    camera->SetOrthographic(true);
    EXPECT_EQ(camera->projectionMatrix(), custom);

    camera->ResetProjectionMatrix();
    const float halfWidth = 5.0f * 0.5625f;
    EXPECT_EQ(camera->projectionMatrix(),
              Matrix4x4::Ortho(-halfWidth, halfWidth, -5.0f, 5.0f, 0.3f, 1000.0f));
}

TEST_F(CameraTest, PixelSizeComesFromTheScreenOrTheTarget) {
    auto* camera = GameObject::Create("camera")->AddComponent<Camera>();
    engine::Screen::SetForTesting({1080, 2340, 440.0f, {0, 0, 1080, 2260}, {}});
    EXPECT_EQ(camera->pixelWidth(), 1080);
    EXPECT_EQ(camera->pixelHeight(), 2340);
    EXPECT_EQ(engine::Screen::safeArea(), engine::Rect(0, 0, 1080, 2260));

    // A target size takes the place of the screen's size, so the aspect is 200 / 100 = 2 and the
    // middle is at (100, 50).
    camera->SetTargetSize(engine::Vector2Int(200, 100));
    EXPECT_EQ(camera->pixelWidth(), 200);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    ExpectNear(camera->WorldToScreenPoint({0, 0, 5}), {100, 50, 5});

    testing_support::LogCapture log;
    // A refused size logs an error and leaves the earlier width of 200 in place.
    camera->SetTargetSize(engine::Vector2Int(0, 100));
    EXPECT_EQ(log.errors(),
              std::vector<std::string>{"A camera's target size must be at least 1 x 1: 0 x 100"});
    EXPECT_EQ(camera->pixelWidth(), 200);
}

TEST_F(CameraTest, ScreenSizeFromTheBackendMakesTheWholeSafeArea) {
    engine::Screen::SetSize(1280, 720, 96.0f);
    EXPECT_EQ(engine::Screen::safeArea(), engine::Rect(0, 0, 1280, 720));
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::LandscapeLeft);
    engine::Screen::SetSize(540, 960, 96.0f);
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::Portrait);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    // Both off and hidden are tagged and created before main, so the lookup has to skip a disabled
    // component and an inactive object rather than take the first tag it meets.
    GameObject* off = GameObject::Create("off");
    off->SetTag("MainCamera");
    off->AddComponent<Camera>()->SetEnabled(false);
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetTag("MainCamera");
    hidden->AddComponent<Camera>();
    hidden->SetActive(false);
    GameObject* main = GameObject::Create("main");
    main->SetTag("MainCamera");
    auto* mainCamera = main->AddComponent<Camera>();
    GameObject* ui = GameObject::Create("ui");
    ui->SetTag("UICamera");
    auto* uiCamera = ui->AddComponent<Camera>();

    EXPECT_EQ(Camera::main(), mainCamera);
    EXPECT_EQ(Camera::FindWithTag("UICamera"), uiCamera);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{mainCamera, uiCamera}));
    // A 32-bit mask covers layers 0 to 31; 32 is the first number past them.
    EXPECT_FALSE(mainCamera->Draws(32));
}

}  // namespace
