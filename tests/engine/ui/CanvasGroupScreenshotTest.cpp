// Canvas-group alpha as drawn: groups multiply down the tree, ignoreParentGroups starts anew.

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/engine/ui/UiScreenshot.h"

namespace {

using engine::Vector2;

// The fixture's canvas is enough here; the test builds its own groups and boxes on it.
class CanvasGroupScreenshotTest : public testing_support::UiFixture {};

TEST_F(CanvasGroupScreenshotTest, GroupAlphaMultipliesDownTheTree) {
    testing_support::UiScreenshot shot;
    engine::RectTransform* outer = AddPanel("outer");
    // The group's panel covers the whole canvas and shares its centre, so a box placed inside it
    // and one placed beside it read the same x the same way. It has no graphic and only passes on
    // its alpha.
    outer->SetSizeDelta({1080, 1920});
    outer->gameObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
    const auto add = [&](const char* name, float x, engine::RectTransform* parent) {
        engine::RectTransform* rect = AddPanel(name, parent);
        rect->SetAnchoredPosition({x, 0});
        rect->SetSizeDelta({200, 200});
        rect->gameObject()->AddComponent<engine::Image>();
        return rect;
    };
    add("plain", -400, nullptr);
    add("half", -130, outer);
    add("quarter", 130, outer)->gameObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
    auto* fresh = add("fresh", 400, outer)->gameObject()->AddComponent<engine::CanvasGroup>();
    fresh->SetIgnoreParentGroups(true);
    shot.Take();

    // This corner lies outside all four boxes, so it gives the bare colour they are blended over.
    const engine::Color32 background = shot.At({10, 10});
    // White blended over the background and rounded: a channel of 24 at alpha 0.25 gives 24 + 231
    // * 0.25 + 0.5, cut to 82.
    const auto expected = [&](float alpha) {
        const auto mix = [alpha](std::uint8_t under) {
            return static_cast<int>(under + (255 - under) * alpha + 0.5f);
        };
        return std::array<int, 3>{mix(background.r), mix(background.g), mix(background.b)};
    };
    struct Case {
        const char* name;
        float x;
        float alpha;
    };
    for (const Case& c : {Case{"plain", -400, 1.0f}, Case{"half", -130, 0.5f},
                          Case{"quarter", 130, 0.25f}, Case{"fresh", 400, 1.0f}}) {
        // Canvas units to pixels at half scale: x -130 becomes pixel 205, the middle of a box 100
        // pixels wide.
        const engine::Color32 pixel = shot.At({270.0f + c.x * 0.5f, 480.0f});
        const auto want = expected(c.alpha);
        EXPECT_NEAR(pixel.r, want[0], 2) << c.name;
        EXPECT_NEAR(pixel.g, want[1], 2) << c.name;
        EXPECT_NEAR(pixel.b, want[2], 2) << c.name;
    }
}

}  // namespace
