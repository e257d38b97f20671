// Masks as drawn: the clip rectangle each canvas item carries (nested masks intersect, a hidden
// mask graphic and content clipped away are left out), and the picture they make.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/ui/CanvasPasses.h"
#include "engine/ui/Image.h"
#include "engine/ui/masks/Mask.h"
#include "engine/ui/masks/RectMask2D.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/engine/ui/UiScreenshot.h"

namespace {

using engine::Rect;
using engine::Vector2;

class MaskTest : public testing_support::UiFixture {
protected:
    // Canvas units: centred at `center` from the canvas centre (2 units per screen pixel).
    engine::RectTransform* AddBox(const char* name, Vector2 center, Vector2 size,
                                  engine::RectTransform* parent = nullptr, bool image = true) {
        engine::RectTransform* rect = AddPanel(name, parent);
        rect->SetAnchoredPosition(center);
        rect->SetSizeDelta(size);
        if (image) rect->gameObject()->AddComponent<engine::Image>();
        return rect;
    }

    struct Drawn {
        std::string name;
        bool clipped;
        Rect clip;
    };
    static std::vector<Drawn> DrawnItems() {
        engine::DrawList list;
        engine::AppendCanvasPasses(list);
        std::vector<Drawn> drawn;
        for (const engine::DrawPass& pass : list.passes) {
            for (const engine::DrawItem& item : pass.items) {
                drawn.push_back({item.source->name(), item.clipped, item.clipRect});
            }
        }
        return drawn;
    }
};

TEST_F(MaskTest, ItemsCarryTheirMasksClipInScreenPixels) {
    // A rectangle mask 200 x 100 units at the centre: pixels 220..320 by 455..505.
    engine::RectTransform* viewport = AddBox("viewport", {0, 0}, {200, 100}, nullptr, false);
    viewport->gameObject()->AddComponent<engine::RectMask2D>();
    AddBox("content", {60, 0}, {400, 100}, viewport);
    // A graphic mask inside it, half outside to the right: the clips intersect.
    engine::RectTransform* window = AddBox("window", {100, 0}, {100, 100}, viewport);
    window->gameObject()->AddComponent<engine::Mask>()->SetShowMaskGraphic(false);
    AddBox("inner", {0, 0}, {300, 300}, window);
    // Content wholly outside its mask draws nothing.
    AddBox("gone", {400, 0}, {50, 50}, viewport);
    // Beside the masks, nothing is clipped.
    AddBox("free", {0, 500}, {50, 50});

    const std::vector<Drawn> drawn = DrawnItems();
    ASSERT_EQ(drawn.size(), 3u);
    struct Case {
        const char* name;
        bool clipped;
        Rect clip;
    };
    const Case cases[] = {
        {"content", true, Rect(220, 455, 100, 50)},
        {"inner", true, Rect(295, 455, 25, 50)},
        {"free", false, Rect()},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(drawn[i].name, c.name);
        EXPECT_EQ(drawn[i].clipped, c.clipped) << c.name;
        if (!c.clipped) continue;
        EXPECT_NEAR(drawn[i].clip.x, c.clip.x, 1e-3f) << c.name;
        EXPECT_NEAR(drawn[i].clip.y, c.clip.y, 1e-3f) << c.name;
        EXPECT_NEAR(drawn[i].clip.width, c.clip.width, 1e-3f) << c.name;
        EXPECT_NEAR(drawn[i].clip.height, c.clip.height, 1e-3f) << c.name;
    }

    // A mask without its graphic (disabled) clips nothing; a disabled rectangle mask neither.
    window->gameObject()->GetComponent<engine::Image>()->SetEnabled(false);
    viewport->gameObject()->GetComponent<engine::RectMask2D>()->SetEnabled(false);
    const std::vector<Drawn> unmasked = DrawnItems();
    ASSERT_EQ(unmasked.size(), 4u);
    for (const Drawn& item : unmasked) EXPECT_FALSE(item.clipped) << item.name;
}

TEST_F(MaskTest, NothingIsDrawnOutsideTheMask) {
    testing_support::UiScreenshot shot;
    engine::RectTransform* viewport = AddBox("viewport", {0, 0}, {200, 100}, nullptr, false);
    viewport->gameObject()->AddComponent<engine::RectMask2D>();
    AddBox("content", {0, 0}, {600, 400}, viewport)
        ->gameObject()
        ->GetComponent<engine::Image>()
        ->SetColor(engine::Color::red);
    shot.Take();

    const engine::Color32 background = shot.At({10, 10});
    struct Case {
        const char* what;
        Vector2 pixel;
        bool red;
    };
    for (const Case& c :
         {Case{"centre", {270, 480}, true}, Case{"inside the left edge", {222, 480}, true},
          Case{"left of the mask", {215, 480}, false}, Case{"above the mask", {270, 510}, false},
          Case{"far out in the content", {380, 560}, false}}) {
        const engine::Color32 pixel = shot.At(c.pixel);
        if (c.red) {
            EXPECT_EQ(pixel.r, 255) << c.what;
            EXPECT_EQ(pixel.g, 0) << c.what;
        } else {
            EXPECT_EQ(pixel.r, background.r) << c.what;
            EXPECT_EQ(pixel.g, background.g) << c.what;
        }
    }
}

}  // namespace
