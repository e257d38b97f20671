/*
 * Checks how a sprite object's local scale follows from a mode, a wanted size and the sprite's
 * pixel size and density, and how a sort order reaches a text renderer. The fixture builds its
 * sprite object inactive, the test fills in the fields, and activation triggers the first fit.
 * Later fits come from setters that see a changed value, or from the static helper, which fits
 * even when nothing changed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "framework/utils/render/SpriteRendererHelp.h"
#include "framework/utils/render/TextRendererHelp.h"
#include "tests/framework_utils/render/TestSprites.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::GameObject;
using engine::SpriteRenderer;
using engine::Vector2;
using engine::Vector3;
using Mode = SpriteRendererHelp::UISpriteRendererHelpModeType;

class SpriteRendererHelpTest : public testing_support::EngineTest {
protected:
    // An inactive sprite object under a parent of the given scale, so the test sets the fields
    // before the enable callback fits it.
    SpriteRendererHelp* MakeSprite(engine::Sprite* sprite, float parentScale, bool rect = false) {
        GameObject* parent = GameObject::Create("parent");
        parent->transform()->SetLocalScale(Vector3(parentScale, parentScale, parentScale));
        GameObject* object = GameObject::Create("sprite");
        // Inactive before the components go on: on an active object the enable callback would run
        // inside AddComponent, before the mode and size are set.
        object->SetActive(false);
        if (rect) {
            auto* layout = object->AddComponent<engine::RectTransform>();
            // ByRectTransform fits to this rect: 300 / 2 units = 150 and 100 / 0.5 units = 200.
            layout->SetSizeDelta({300, 100});
        }
        object->transform()->SetParent(parent->transform(), false);
        // The renderer has to be there before the help is enabled, as the help reports an error
        // when it finds none.
        object->AddComponent<SpriteRenderer>()->SetSprite(sprite);
        return object->AddComponent<SpriteRendererHelp>();
    }

    SpriteStock sprites;
};

// One row of the mode table: the settings, the parent's scale and the local scale that must come
// out. A setting the mode ignores can hold a telling value, such as the height 7 in the AutoHeight
// rows.
struct ModeCase {
    Mode mode;
    Vector2 size;
    float scale;
    float normalWidth;
    float parentScale;
    Vector3 expected;
};

TEST_F(SpriteRendererHelpTest, EachModeGivesItsScale) {
    // A 200 × 50 pixel sprite at 100 pixels per unit.
    engine::Sprite* wide = sprites.Make(200, 50, 100);
    // The sprite measures 2 × 0.5 units. CustomPixel divides each side: 100 / 2 = 50 and 100 / 0.5
    // = 200. OriginalPixel is density times scale, 100 × 0.5 = 50. AutoHeight uses the width's 50
    // on both axes, and AutoHeightByNormalWidth gives 100 / 80 × 100 = 125. Under a parent scale
    // of 2, ByScaleXY gives 1 / 2 and 3 / 2, while ByScale uses x for both axes.
    const ModeCase cases[] = {
        {Mode::CustomPixel, {100, 100}, 1, 80, 1, {50, 200, 1}},
        {Mode::OriginalPixel, {100, 100}, 0.5f, 80, 1, {50, 50, 1}},
        {Mode::AutoHeight, {100, 7}, 1, 80, 1, {50, 50, 1}},
        {Mode::AutoHeightByNormalWidth, {100, 7}, 1, 80, 1, {125, 125, 1}},
        {Mode::ByScaleXY, {1, 3}, 1, 80, 2, {0.5f, 1.5f, 1}},
        {Mode::ByScale, {1, 3}, 1, 80, 2, {0.5f, 0.5f, 1}},
        {Mode::ByScaleXY, {1, 3}, 1, 80, 0, {1, 1, 1}},  // a flat world scale gives 1
        {Mode::ByRectTransform, {1, 1}, 1, 80, 1, {150, 200, 1}},
        {Mode::None, {100, 100}, 1, 80, 1, {3, 3, 3}},
    };
    for (const ModeCase& c : cases) {
        SpriteRendererHelp* help = MakeSprite(wide, c.parentScale, c.mode == Mode::ByRectTransform);
        help->SetMode(c.mode);
        help->SetScale(c.scale);
        help->SetNormalWidth(c.normalWidth);
        help->SetSize(c.size);
        // The world-scale modes fit from local scale 1; the others must not read it.
        const bool byWorld = c.mode == Mode::ByScaleXY || c.mode == Mode::ByScale;
        // The 3 is a marker: None has to leave it alone, and the fitting modes have to replace it
        // on every axis, with z becoming 1.
        help->transform()->SetLocalScale(byWorld ? Vector3::one : Vector3(3, 3, 3));
        help->gameObject()->SetActive(true);
        EXPECT_EQ(help->transform()->localScale(), c.expected)
            << "mode " << static_cast<int>(c.mode);
    }
}

TEST_F(SpriteRendererHelpTest, SizeAndSpriteRefitOnlyWhenTheyChange) {
    SpriteRendererHelp* help = MakeSprite(sprites.Make(200, 50, 100), 1);
    // The untouched defaults act as CustomPixel with a size of 100 × 100.
    help->gameObject()->SetActive(true);
    EXPECT_EQ(help->transform()->localScale(), Vector3(50, 200, 1));

    // The same size again leaves a scale changed by hand.
    help->transform()->SetLocalScale(Vector3(9, 9, 9));
    help->SetSize({100, 100});
    EXPECT_EQ(help->transform()->localScale(), Vector3(9, 9, 9));
    // Only the width differs, yet both axes are worked out afresh: 50 / 2 = 25 and 100 / 0.5 =
    // 200.
    help->SetSize({50, 100});
    EXPECT_EQ(help->transform()->localScale(), Vector3(25, 200, 1));

    // 100 pixels at 50 per unit make 2 units a side, so the size 50 × 100 now gives 25 and 50.
    engine::Sprite* square = sprites.Make(100, 100, 50);
    help->SetSprite(square);
    EXPECT_EQ(help->sprite(), square);
    EXPECT_EQ(help->transform()->localScale(), Vector3(25, 50, 1));
    help->transform()->SetLocalScale(Vector3(9, 9, 9));
    help->SetSprite(square);
    EXPECT_EQ(help->transform()->localScale(), Vector3(9, 9, 9));

    // The static helper refits what carries a help and ignores the rest.
    SpriteRendererHelp::CheckAndCalculateScale(help->gameObject());
    EXPECT_EQ(help->transform()->localScale(), Vector3(25, 50, 1));
    SpriteRendererHelp::CheckAndCalculateScale(GameObject::Create("plain"));
    SpriteRendererHelp::CheckAndCalculateScale(nullptr);

    help->SetSortOrder(7);
    help->SetColor(engine::Color::red);
    EXPECT_EQ(help->spriteRender()->sortingOrder(), 7);
    EXPECT_EQ(help->sortOrder(), 7);
    EXPECT_EQ(help->color(), engine::Color::red);
}

TEST_F(SpriteRendererHelpTest, WithoutASpriteTheScaleStays) {
    SpriteRendererHelp* help = MakeSprite(nullptr, 1);
    // A scale other than 1 tells a skipped fit apart from one that happened to give 1.
    help->transform()->SetLocalScale(Vector3(2, 2, 2));
    help->gameObject()->SetActive(true);
    EXPECT_EQ(help->transform()->localScale(), Vector3(2, 2, 2));

    testing_support::LogCapture log;
    GameObject* bare = GameObject::Create("bare");
    // This object is active, so the help is enabled as it is added and reports the missing
    // renderer at once.
    bare->AddComponent<SpriteRendererHelp>();
    EXPECT_EQ(log.errors(),
              (std::vector<std::string>{"SpriteRendererHelp on bare: no SpriteRenderer"}));
    EXPECT_EQ(bare->transform()->localScale(), Vector3::one);
}

TEST_F(SpriteRendererHelpTest, TextOrderIsWrittenToTheRenderer) {
    GameObject* label = GameObject::Create("label");
    label->SetActive(false);
    auto* text = label->AddComponent<engine::TextMesh>();
    auto* help = label->AddComponent<TextRendererHelp>();
    help->SetSortOrder(12);
    label->SetActive(true);  // enabled
    EXPECT_EQ(text->sortingOrder(), 12);
    EXPECT_EQ(help->sortingOrder(), 12);
    // Setting the text directly goes past the help; its stored 12 is written again when it starts,
    // on the next step.
    text->SetSortingOrder(3);
    Step();  // started
    EXPECT_EQ(text->sortingOrder(), 12);
    // This writes to the renderer but leaves the stored order alone, which is why ReCalculate
    // brings back 12 and not 4.
    help->SetSortingOrder(4);
    EXPECT_EQ(text->sortingOrder(), 4);
    help->ReCalculate();
    EXPECT_EQ(text->sortingOrder(), 12);

    // No renderer: nothing to write, nothing reported.
    testing_support::LogCapture log;
    GameObject* bare = GameObject::Create("bare");
    auto* lone = bare->AddComponent<TextRendererHelp>();
    lone->SetSortingOrder(5);
    EXPECT_EQ(lone->sortingOrder(), 0);
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
