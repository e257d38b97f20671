// UI and animation components in templates: their fields by name, assets by path, and copies
// that keep the layout and turn references into the copy.

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/ControllerAsset.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/assets/ResourceFolder.h"

namespace {

using engine::GameObject;
using engine::Resources;
using engine::Vector2;

// Writes a small resource folder before each test: a sprite with its border, a material, an
// animation and a template that refers to all three by path without extension.
class UiTemplateTest : public assets_testing::ResourceFolder {
protected:
    void SetUp() override {
        // The base class has to set up first, since the calls below write into its folder.
        ResourceFolder::SetUp();
        CopyImage("rgba4x2.png", "Sprites/frame.png");
        // The border sits in a side file that shares the image's name; the test later reads it
        // back from the loaded sprite.
        Write("Sprites/frame.sprite.json",
              R"({"border": {"left": 1, "bottom": 0, "right": 1, "top": 0}})");
        Write("Materials/glow.json", R"({"shader": "ui", "renderQueue": 3100})");
        // The curve has a single key, so color.a stays at 1 while the clip plays and the copy's
        // image colour can be compared exactly.
        Write("Animations/Pulse.json", R"({"name": "Pulse", "clips": [{"name": "beat", "length": 1,
            "wrapMode": "Loop", "curves": [{"property": "color.a", "curve": {"keys": [
            {"time": 0, "value": 1, "inTangent": 0, "outTangent": 0}]}}]}]})");
        // The canvas's worldCamera refers to id 7, which the child Eye carries further down, so
        // the reference can be resolved only once the children are known. Badge spells out its
        // layout fields, while Label's RectTransform gives none and keeps the defaults.
        Write("Prefab/Hud.json", R"({
            "components": [
                {"type": "RectTransform"},
                {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceCamera", "worldCamera": {"ref": 7},
                                               "sortingOrder": 4}},
                {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize",
                                                     "referenceResolution": {"x": 1080, "y": 1920},
                                                     "matchWidthOrHeight": 1}}
            ],
            "children": [
                {"name": "Eye", "id": 7, "components": [{"type": "Camera"}]},
                {"name": "Badge", "components": [
                    {"type": "RectTransform", "fields": {"anchorMin": {"x": 0, "y": 1},
                        "anchorMax": {"x": 0, "y": 1}, "pivot": {"x": 0, "y": 1},
                        "anchoredPosition": {"x": 20, "y": -30}, "sizeDelta": {"x": 64, "y": 32}}},
                    {"type": "Image", "fields": {"sprite": "Sprites/frame", "type": "Sliced",
                        "material": "Materials/glow", "color": {"r": 1, "g": 0, "b": 0, "a": 1}}},
                    {"type": "Animator", "fields": {"controller": "Animations/Pulse", "speed": 2}}
                ]},
                {"name": "Label", "components": [
                    {"type": "RectTransform"},
                    {"type": "Text", "fields": {"text": "<color=#ff0000>金币</color>", "fontSize": 30,
                        "alignment": "MiddleCenter", "horizontalOverflow": "Overflow", "lineSpacing": 1.5}}
                ]}
            ]
        })");
    }

    // The child must exist, because the result of Find is used without a check.
    static GameObject* Child(GameObject* object, const char* name) {
        return object->transform()->Find(name)->gameObject();
    }
};

TEST_F(UiTemplateTest, FieldsAndAssetsArriveAndCopiesKeepThem) {
    GameObject* hud = Resources::Load<GameObject>("Prefab/Hud");
    ASSERT_NE(hud, nullptr) << testing::PrintToString(log_.errors());
    // Nothing is changed on the loaded template first, so the copy must show the same values as
    // the file.
    GameObject* copy = engine::Object::Instantiate(hud);
    ASSERT_NE(copy, nullptr);
    // Checked after both steps, so an error logged by either loading or copying fails the test.
    EXPECT_TRUE(log_.errors().empty()) << testing::PrintToString(log_.errors());

    // The same checks run on the template and on the copy. Children are looked up from the root in
    // hand, so a copy whose camera reference still led into the template would fail.
    for (GameObject* root : {hud, copy}) {
        SCOPED_TRACE(root->name());
        auto* canvas = root->GetComponent<engine::Canvas>();
        ASSERT_NE(canvas, nullptr);
        // transform() has the base type; the cast shows that the object's one transform really is
        // the rectangular kind.
        EXPECT_NE(dynamic_cast<engine::RectTransform*>(root->transform()), nullptr);
        EXPECT_EQ(canvas->renderMode(), engine::RenderMode::ScreenSpaceCamera);
        EXPECT_EQ(canvas->sortingOrder(), 4);
        // The camera reference points into its own tree.
        EXPECT_EQ(canvas->worldCamera(), Child(root, "Eye")->GetComponent<engine::Camera>());
        const auto* scaler = root->GetComponent<engine::CanvasScaler>();
        EXPECT_EQ(scaler->referenceResolution(), Vector2(1080, 1920));
        EXPECT_EQ(scaler->matchWidthOrHeight(), 1.0f);

        GameObject* badge = Child(root, "Badge");
        auto* rect = badge->GetComponent<engine::RectTransform>();
        ASSERT_NE(rect, nullptr);
        EXPECT_EQ(rect->anchorMin(), Vector2(0, 1));
        EXPECT_EQ(rect->pivot(), Vector2(0, 1));
        EXPECT_EQ(rect->anchoredPosition(), Vector2(20, -30));
        EXPECT_EQ(rect->sizeDelta(), Vector2(64, 32));
        const auto* image = badge->GetComponent<engine::Image>();
        // This compares pointers: the template, the copy and a fresh Load must all end at the same
        // sprite object, so copying an image does not copy its assets.
        EXPECT_EQ(image->sprite(), Resources::Load<engine::Sprite>("Sprites/frame"));
        // The left and right borders of 1 arrive as the first and third components, the bottom and
        // top of 0 as the second and fourth.
        EXPECT_EQ(image->sprite()->border(), engine::Vector4(1, 0, 1, 0));
        EXPECT_EQ(image->type(), engine::ImageType::Sliced);
        EXPECT_EQ(image->color(), engine::Color(1, 0, 0, 1));
        EXPECT_EQ(image->materialForRendering(),
                  Resources::Load<engine::Material>("Materials/glow"));
        // 3100 comes from glow.json; the default UI material has 3000, so the two cannot be
        // confused.
        EXPECT_EQ(image->materialForRendering()->renderQueue(), 3100);
        EXPECT_EQ(badge->GetComponent<engine::Animator>()->speed(), 2.0f);

        const auto* text = Child(root, "Label")->GetComponent<engine::Text>();
        // The text is kept as written, tags included; they are not stripped when the field is
        // read.
        EXPECT_EQ(text->text(), "<color=#ff0000>金币</color>");
        EXPECT_EQ(text->fontSize(), 30);
        EXPECT_EQ(text->alignment(), engine::TextAnchor::MiddleCenter);
        EXPECT_EQ(text->horizontalOverflow(), engine::HorizontalWrapMode::Overflow);
        EXPECT_EQ(text->lineSpacing(), 1.5f);
    }
    // The template never wakes, so only the copy's animator has bound its controller.
    const auto* controller = Resources::Load<engine::ControllerAsset>("Animations/Pulse");
    // The controller must have loaded, or the comparison with the copy's animator below would mean
    // nothing.
    ASSERT_NE(controller, nullptr);
    // The path given in the template has been stored but not yet turned into a running controller.
    EXPECT_EQ(Child(hud, "Badge")->GetComponent<engine::Animator>()->runtimeAnimatorController(),
              nullptr);
    auto* animator = Child(copy, "Badge")->GetComponent<engine::Animator>();
    EXPECT_EQ(animator->runtimeAnimatorController(), controller->controller());
    // The clip "beat" appears as a state of that name in the layer "Base Layer". It is already
    // current although no frame has run since the copy was made.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).fullPathHash,
              engine::Animator::StringToHash("Base Layer.beat"));
}

// Follows one image from the shared default to a material of its own and back.
TEST_F(UiTemplateTest, GraphicsWithoutAMaterialShareTheDefaultUiMaterial) {
    GameObject* object = GameObject::Create("Plain");
    object->AddComponent<engine::RectTransform>();
    auto* image = object->AddComponent<engine::Image>();
    engine::Material* shared = engine::Graphic::defaultGraphicMaterial();
    ASSERT_NE(shared, nullptr);
    // No material was set, so rendering falls back to the shared one. Comparing pointers shows
    // that the image did not get a private copy.
    EXPECT_EQ(image->materialForRendering(), shared);
    EXPECT_EQ(shared->shader(), "ui");
    EXPECT_EQ(shared->renderQueue(), 3000);
    engine::Material* glow = Resources::Load<engine::Material>("Materials/glow");
    image->SetMaterial(glow);
    EXPECT_EQ(image->materialForRendering(), glow);
    // Null means a return to the default, not an image without a material: material() itself
    // answers with the shared one afterwards.
    image->SetMaterial(nullptr);
    EXPECT_EQ(image->material(), shared);
}

}  // namespace
