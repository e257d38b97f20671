/*
 * Checks the rectangle arithmetic of UI objects: how canvas size, anchors, pivot, position and
 * size delta combine into local rectangles, offsets and world corners. The layout tests build
 * panels under the fixture's canvas, change a setting or the screen size and read the result
 * straight back, with no frame run in between. A probe component checks that the same numbers are
 * ready when Awake runs. The last test uses bare game objects without a canvas and follows a rect
 * transform as it takes over the position, children and component slot of the plain transform.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/reflect/TypeOf.h"
#include "engine/scene/MonoBehaviour.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

// Compares axis by axis with a tolerance of 0.001, because world corners come out of float
// arithmetic through several transforms.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class RectLayout : public testing_support::UiFixture {};

TEST_F(RectLayout, RootCanvasIsTheScreenInReferenceUnits) {
    // Width and height agree here: 540 / 1080 and 960 / 1920 both give 0.5, so the match setting
    // makes no difference until the screen changes shape.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    EXPECT_EQ(canvasRect->rect(), Rect(-540, -960, 1080, 1920));

    // Matched by height on a taller screen the canvas gets narrower.
    engine::CanvasScreen::SetSize({540, 1200});
    // A match of 1 takes the height ratio, 1200 / 1920 = 0.625. The canvas is the screen divided
    // by that: 540 / 0.625 = 864 wide and 1200 / 0.625 = 1920 high, centred on its pivot.
    scaler->SetMatchWidthOrHeight(1.0f);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.625f);
    EXPECT_EQ(canvasRect->rect(), Rect(-432, -960, 864, 1920));
    // Halfway mixes the two ratios on a log scale.
    scaler->SetMatchWidthOrHeight(0.5f);
    EXPECT_NEAR(canvas->scaleFactor(), std::sqrt(0.5f * 0.625f), 1e-6f);
    // In this mode the reference resolution drops out and one canvas unit is one pixel, so the
    // rectangle is the 540 x 1200 screen itself.
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ConstantPixelSize);
    EXPECT_EQ(canvasRect->rect(), Rect(-270, -600, 540, 1200));
}

TEST_F(RectLayout, FixedAndStretchedAnchors) {
    // One set of layout inputs with the values expected from it. The parent is the 1080 x 1920
    // canvas, whose centre is the world origin.
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        // Relative to the panel's own pivot. The size is the parent's size times the anchor span
        // plus sizeDelta, and the corner is minus pivot times size. Stretched: 1080 - 40 = 1040
        // wide, starting at -0.5 * 1040 = -520.
        Rect rect;
        // Distances of the corners from their anchors: offsetMin is anchoredPosition - pivot *
        // sizeDelta, and offsetMax is offsetMin + sizeDelta. Centred: 10 - 0.5 * 200 = -90, then
        // -90 + 200 = 110.
        Vector2 offsetMin, offsetMax;
        Vector3 worldMin, worldMax;  // bottom-left and top-right world corners
    };
    // World corners are in canvas units, not pixels. For the top-left case the anchor is at (-540,
    // 960), so the panel's left edge is -540 + 16 = -524 and its top edge 960 - 24 = 936; 80 units
    // lower lies the bottom at 856.
    const std::vector<Case> cases{
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {10, 20},
         {200, 100},
         Rect(-100, -50, 200, 100),
         {-90, -30},
         {110, 70},
         {-90, -30, 0},
         {110, 70, 0}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-40, -60},
         Rect(-520, -930, 1040, 1860),
         {20, 30},
         {-20, -30},
         {-520, -930, 0},
         {520, 930, 0}},
        {"top-left corner",
         {0, 1},
         {0, 1},
         {0, 1},
         {16, -24},
         {300, 80},
         Rect(0, -80, 300, 80),
         {16, -104},
         {316, -24},
         {-524, 856, 0},
         {-224, 936, 0}},
        {"top bar",
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {0, 0},
         {0, 120},
         Rect(-540, -120, 1080, 120),
         {0, -120},
         {0, 0},
         {-540, 840, 0},
         {540, 960, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* panel = AddPanel(c.name);
        panel->SetAnchorMin(c.anchorMin);
        panel->SetAnchorMax(c.anchorMax);
        panel->SetPivot(c.pivot);
        panel->SetAnchoredPosition(c.anchoredPosition);
        panel->SetSizeDelta(c.sizeDelta);
        EXPECT_EQ(panel->rect(), c.rect);
        EXPECT_EQ(panel->offsetMin(), c.offsetMin);
        EXPECT_EQ(panel->offsetMax(), c.offsetMax);
        std::array<Vector3, 4> corners;
        panel->GetWorldCorners(corners);
        // Corners run clockwise from the bottom left: 0 bottom-left, 1 top-left, 2 top-right, 3
        // bottom-right.
        ExpectNear(corners[0], c.worldMin);
        ExpectNear(corners[2], c.worldMax);
        ExpectNear(corners[1], {c.worldMin.x, c.worldMax.y, 0});
        ExpectNear(corners[3], {c.worldMax.x, c.worldMin.y, 0});
    }
}

TEST_F(RectLayout, ChildrenFollowTheirParentsRectangle) {
    RectTransform* bar = AddPanel("bar");
    bar->SetAnchorMin({0, 1});
    bar->SetAnchorMax({0, 1});
    bar->SetPivot({0, 1});
    bar->SetAnchoredPosition({16, -24});
    bar->SetSizeDelta({300, 80});
    RectTransform* fill = AddPanel("fill", bar);
    fill->SetAnchorMin({0, 0});
    fill->SetAnchorMax({0.5f, 1});
    fill->SetOffsetMin({4, 4});
    fill->SetOffsetMax({-4, -4});
    // The anchors span half of the bar's 300 units, and the offsets take 4 from each side: 150 - 8
    // = 142 wide, 80 - 8 = 72 high.
    EXPECT_EQ(fill->rect().size(), Vector2(142, 72));
    std::array<Vector3, 4> corners;
    fill->GetWorldCorners(corners);
    // The bar's bottom-left corner is at (-524, 856); the margin of 4 gives (-520, 860), and
    // adding the size gives (-378, 932).
    ExpectNear(corners[0], {-520, 860, 0});
    ExpectNear(corners[2], {-378, 932, 0});

    // A taller screen moves the top-anchored bar with the canvas's top edge.
    engine::CanvasScreen::SetSize({540, 1200});
    // Still matched by width, the scale stays 0.5 and the canvas grows to 2400 units. Its top edge
    // is now at 1200, so the bar's top is 1200 - 24 = 1176.
    bar->GetWorldCorners(corners);
    ExpectNear(corners[2], {-224, 1176, 0});

    // The anchors span 150 units, so a width of 50 has to be reached through a negative size
    // delta.
    fill->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 50);
    EXPECT_FLOAT_EQ(fill->rect().width, 50.0f);
    fill->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 10, 40);
    fill->GetWorldCorners(corners);
    // The right edge lies 10 inside the bar's right edge at -224. The inset concerns the
    // horizontal axis, so y is passed back as its own expected value.
    ExpectNear(corners[2], {-224 - 10, corners[2].y, 0});
    EXPECT_FLOAT_EQ(fill->rect().width, 40.0f);

    // Setting the local position sets the anchored position.
    fill->SetLocalPosition({0, 0, 5});
    EXPECT_EQ(fill->localPosition(), Vector3(0, 0, 5));
    // TransformPoint turns a point of the bar into world space and SetPosition turns it back into
    // the parent's space, so the same (1, 2, 0) must return.
    fill->SetPosition(bar->TransformPoint({1, 2, 0}));
    ExpectNear(fill->localPosition(), {1, 2, 0});
}

// Records the rectangle as Awake sees it, for the test to read afterwards.
class RectProbe : public engine::MonoBehaviour {
public:
    Rect seen;

protected:
    void Awake() override { seen = GetComponent<RectTransform>()->rect(); }
};

TEST_F(RectLayout, RectIsValidInAwake) {
    GameObject* object = GameObject::Create("probe");
    // Inactive before the probe is added, so that its Awake waits for SetActive(true) and the
    // layout can be set up first.
    object->SetActive(false);
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetParent(canvasRect, false);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    auto* probe = object->AddComponent<RectProbe>();
    object->SetActive(true);
    EXPECT_EQ(probe->seen, Rect(-540, -960, 1080, 1920));
}

class RectReplacement : public testing_support::EngineTest {};

// Added by its class or by its type (as templates and copies add components), a rect transform
// takes the plain transform's place.
TEST_F(RectReplacement, ARectTransformReplacesThePlainTransform) {
    // Both routes are wrapped in the same signature so that one loop body can check them.
    const std::vector<std::pair<const char*, std::function<RectTransform*(GameObject&)>>> adders = {
        {"by class", [](GameObject& object) { return object.AddComponent<RectTransform>(); }},
        {"by type",
         [](GameObject& object) {
             // The cast leaves a null result null, which the refused second add below depends on.
             return static_cast<RectTransform*>(
                 object.AddComponent(engine::TypeOf<RectTransform>()));
         }},
    };
    for (const auto& [route, add] : adders) {
        SCOPED_TRACE(route);
        GameObject* object = GameObject::Create("panel");
        GameObject* child = GameObject::Create("child");
        // The child is attached before the swap, so the new transform has to take over an existing
        // hierarchy.
        child->transform()->SetParent(object->transform());
        object->transform()->SetLocalPosition({3, 4, 5});
        engine::Ref<engine::Transform> old = object->transform();

        auto* rect = add(*object);
        ASSERT_NE(rect, nullptr);
        // The Ref reads as false once its object is destroyed, which shows that the old transform
        // is gone and not merely detached.
        EXPECT_FALSE(old);
        EXPECT_EQ(object->transform(), rect);
        EXPECT_EQ(object->GetComponent<engine::Transform>(), rect);
        EXPECT_EQ(object->components().size(), 1u);
        EXPECT_EQ(rect->localPosition(), Vector3(3, 4, 5));
        // Without a parent rectangle the anchored position is simply the x and y of the local
        // position.
        EXPECT_EQ(rect->anchoredPosition(), Vector2(3, 4));
        ASSERT_EQ(rect->childCount(), 1);
        EXPECT_EQ(child->transform()->parent(), rect);
        EXPECT_EQ(GameObject::Find("panel/child"), child);

        // Capturing starts after the first add, so the list holds just what the refused one logs.
        testing_support::LogCapture log;
        EXPECT_EQ(add(*object), nullptr);
        EXPECT_EQ(log.errors(),
                  std::vector<std::string>{"Cannot add a second Transform to panel."});
        EXPECT_EQ(object->components().size(), 1u);
        // Both rounds use the names panel and child; a leftover pair could answer the next round's
        // Find.
        engine::Object::DestroyImmediate(object);
    }
}

}  // namespace
