// A rectangle's matrices are kept from one raycast (or canvas pass) to the next: after every kind
// of change that moves a rectangle, told by a setter or not (the screen, the scaler, the canvas's
// camera), the ray's next answer follows it, and the matrix a raycast reads is the one worked out
// afresh, to the bit.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/CanvasPassCache.h"
#include "tests/engine/ui/UiInputFixture.h"

namespace {

using engine::Vector2;

class RectPlacementKeepTest : public testing_support::UiInputFixture {
protected:
    // What the pointer resting at `pixel` finds first, as the event system's ray finds it.
    std::string FirstHitAt(Vector2 pixel) {
        engine::PointerEventData data;
        data.position = pixel;
        std::vector<engine::RaycastResult> results;
        eventSystem->RaycastAll(&data, results);
        return results.empty() ? "nothing" : results.front().gameObject->name();
    }

    // The target's matrix as a raycast reads it, and as it is worked out with no cache.
    static void ExpectKeptMatrixIsFresh(const engine::RectTransform& rect) {
        engine::Matrix4x4 kept;
        {
            const engine::CanvasPassCache reads;
            kept = engine::CanvasPassCache::LocalToWorld(rect);
        }
        const engine::Matrix4x4 fresh = rect.localToWorldMatrix();
        EXPECT_EQ(std::memcmp(&kept, &fresh, sizeof kept), 0);
    }
};

TEST_F(RectPlacementKeepTest, TheRayFollowsEveryChangeThatMovesARectangle) {
    // The pointer rests at canvas point (120, 0). The target starts 100 x 100 at the centre of a
    // 400 x 400 frame at the canvas's centre, so it covers x -50 .. 50: the ray misses it.
    const Vector2 pointer = Screen({120, 0});
    engine::RectTransform* frame = AddPanel("Frame");
    frame->SetSizeDelta({400, 400});
    engine::RectTransform* target = AddImage("Target", {0, 0}, {100, 100}, frame)->rectTransform();
    engine::RectTransform* other = AddPanel("Other");
    other->SetSizeDelta({0, 400});
    engine::GameObject* eye = engine::GameObject::Create("UiCamera");
    eye->transform()->SetPosition({0, 0, -10});
    auto* camera = eye->AddComponent<engine::Camera>();

    struct Step {
        const char* change;
        std::function<void()> apply;
        const char* firstHit;
    };
    const std::vector<Step> steps = {
        {"nothing yet", [] {}, "nothing"},
        // x 50 .. 150
        {"the rectangle's position",
         [&] {
             target->SetAnchoredPosition({100, 0});
         },
         "Target"},
        // x 95 .. 105
        {"its size",
         [&] {
             target->SetSizeDelta({10, 100});
         },
         "nothing"},
        // x 115 .. 125
        {"its pivot",
         [&] {
             target->SetPivot({-1.5f, 0.5f});
         },
         "Target"},
        // the reference point moves to the frame's left edge, 200 to the left: x -85 .. -75
        {"its anchors",
         [&] {
             target->SetAnchorMin({0, 0.5f});
             target->SetAnchorMax({0, 0.5f});
         },
         "nothing"},
        // the frame's left edge at 0: x 115 .. 125
        {"the parent's size",
         [&] {
             frame->SetSizeDelta({0, 400});
         },
         "Target"},
        // turned about the frame's centre: x -125 .. -115
        {"the parent's rotation",
         [&] { frame->SetLocalRotation(engine::Quaternion::Euler(0, 0, 180)); }, "nothing"},
        // mirrored back: x 115 .. 125
        {"the parent's scale",
         [&] {
             frame->SetLocalScale({-1, 1, 1});
         },
         "Target"},
        // y 250 .. 350
        {"the parent's position",
         [&] {
             frame->SetAnchoredPosition({0, 300});
         },
         "nothing"},
        // under an unturned frame at the centre, the same local placement: x 115 .. 125
        {"a new parent", [&] { target->SetParent(other, false); }, "Target"},
        // a factor of 1 on a screen twice as large: the pointer's pixel is canvas (-210, -480)
        {"the screen's size",
         [] {
             engine::CanvasScreen::SetSize({1080, 1920});
         },
         "nothing"},
        {"the screen's size again",
         [] {
             engine::CanvasScreen::SetSize({540, 960});
         },
         "Target"},
        // a factor of 1: the pointer's pixel is canvas (60, 0)
        {"the scaler",
         [&] {
             scaler->SetReferenceResolution({540, 960});
         },
         "nothing"},
        {"the scaler again",
         [&] {
             scaler->SetReferenceResolution({1080, 1920});
         },
         "Target"},
        // A canvas in a camera's view fills it wherever the camera stands: the same pixels, but
        // every matrix below the canvas moves with the camera.
        {"the canvas stands in a camera's view",
         [&] {
             canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
             canvas->SetWorldCamera(camera);
         },
         "Target"},
        {"the camera moves",
         [&] {
             eye->transform()->SetPosition({3, -2, -12});
         },
         "Target"},
        {"the camera turns",
         [&] { eye->transform()->SetRotation(engine::Quaternion::Euler(0, 20, 0)); }, "Target"},
        {"the canvas's plane", [&] { canvas->SetPlaneDistance(40.0f); }, "Target"},
        // back to an overlay, then the target moved once more: x 15 .. 25
        {"an overlay again and the rectangle's position",
         [&] {
             canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
             target->SetAnchoredPosition({0, 0});
         },
         "nothing"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.change);
        step.apply();
        EXPECT_EQ(FirstHitAt(pointer), step.firstHit);
        // A still pointer asks again on the next frame, from what the first ray kept.
        EXPECT_EQ(FirstHitAt(pointer), step.firstHit);
        ExpectKeptMatrixIsFresh(*target);
    }
}

}  // namespace
