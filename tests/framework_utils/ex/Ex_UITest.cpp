/*
 * Tests the Ex_UI shortcuts that fetch a Text, Image or Button from an object or from a child
 * given by path. One small panel serves all lookups, and every helper is called with both an
 * object and a component, which stands for the object it sits on.
 */
#include <gtest/gtest.h>

#include "framework/utils/ex/Ex_UI.h"
#include "tests/framework_utils/SceneFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::GameObject;
using engine::Ref;
using testing_support::LogCapture;

using Ex_UITest = SceneTest;

TEST_F(Ex_UITest, FindsTheObjectsOwnPiecesOrAChildsByPath) {
    GameObject* panel = GameObject::Create("panel");
    auto* title = panel->AddComponent<engine::Text>();
    Probe* probe = panel->AddComponent<Probe>();
    GameObject* icon = Child(panel, "icon");
    auto* image = icon->AddComponent<engine::Image>();
    GameObject* label = Child(icon, "label");
    auto* caption = label->AddComponent<engine::Text>();
    GameObject* buy = Child(panel, "buy");
    auto* button = buy->AddComponent<engine::Button>();

    EXPECT_EQ(Ex_UI::uiText(panel, ""), title);
    // The probe sits on the panel, so it leads to the same text as the panel itself.
    EXPECT_EQ(Ex_UI::uiText(probe, ""), title);
    EXPECT_EQ(Ex_UI::uiImage(panel, "icon"), image);
    EXPECT_EQ(Ex_UI::uiImage(probe, "icon"), image);
    // The panel has no image of its own, and the helper does not go on to search the children.
    EXPECT_EQ(Ex_UI::uiImage(panel, ""), nullptr);
    EXPECT_EQ(Ex_UI::uiText(panel, "label"), nullptr);  // a grandchild needs its path
    EXPECT_EQ(Ex_UI::uiText(panel, "icon/label"), caption);
    EXPECT_EQ(Ex_UI::uiText(icon, "label"), caption);
    EXPECT_EQ(Ex_UI::uiButton(panel, "buy"), button);
    EXPECT_EQ(Ex_UI::uiButton(probe, "buy"), button);
    EXPECT_EQ(Ex_UI::uiButton(buy, ""), button);
    // The path is found, but the icon carries no button, so the result is null.
    EXPECT_EQ(Ex_UI::uiButton(panel, "icon"), nullptr);

    LogCapture capture;
    EXPECT_EQ(Ex_UI::uiText(Ref<GameObject>(), ""), nullptr);
    EXPECT_EQ(Ex_UI::uiImage(Ref<engine::Component>(), "icon"), nullptr);
    EXPECT_EQ(Ex_UI::uiButton(Ref<GameObject>(), "buy"), nullptr);
    // Both argument forms report the same way, naming the helper that was called.
    EXPECT_EQ(capture.errors(), (std::vector<std::string>{"Ex_UI.uiText: the object is null",
                                                          "Ex_UI.uiImage: the object is null",
                                                          "Ex_UI.uiButton: the object is null"}));
}

}  // namespace
