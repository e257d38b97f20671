// Buttons and toggles worked by scripted input: clicks, interactable and canvas groups, the
// colour tint of each state, a toggle set without firing and a toggle group.

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "tests/engine/ui/UiInputFixture.h"

namespace {

using engine::Button;
using engine::Color;
using engine::Toggle;
using engine::Vector2;

class ButtonToggleTest : public testing_support::UiInputFixture {
protected:
    // Puts the control on the same object as a 200 x 100 image, which gives the pointer something
    // to hit and the control a graphic to tint. The centre is in canvas units; Screen turns such a
    // point into the position the script uses.
    template <typename Control>
    Control* AddControl(const char* name, Vector2 center) {
        engine::Image* image = AddImage(name, center, {200, 100});
        return image->gameObject()->AddComponent<Control>();
    }
};

TEST_F(ButtonToggleTest, AButtonCallsItsListenersOnlyWhileInteractable) {
    auto* button = AddControl<Button>("button", {0, 0});
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    const Vector2 at = Screen({0, 0});

    struct Case {
        const char* what;
        std::function<void()> set;
        int clicks;
    };
    // This group sits on the canvas object, above the button, so its setting reaches the button
    // through the parents.
    engine::CanvasGroup* group = canvasRect->gameObject()->AddComponent<engine::CanvasGroup>();
    // The cases run in order on one button and each starts from the state the last one left. The
    // group disabled and enabled again, for example, is still the one set to not interactable just
    // before, which is why the clicks go 0, 1, 0.
    const std::vector<Case> cases = {
        {"interactable", [] {}, 1},
        {"a group not interactable elsewhere",
         [&] {
             // This group is on a panel beside the button, not above it, so it must not block the
             // click.
             AddPanel("elsewhere")
                 ->gameObject()
                 ->AddComponent<engine::CanvasGroup>()
                 ->SetInteractable(false);
         },
         1},
        {"not interactable", [&] { button->SetInteractable(false); }, 0},
        {"group not interactable",
         [&] {
             // The button's own switch is turned back on first, so the group alone accounts for
             // the missing click.
             button->SetInteractable(true);
             group->SetInteractable(false);
         },
         0},
        {"that group disabled", [&] { group->SetEnabled(false); }, 1},
        {"that group enabled again", [&] { group->SetEnabled(true); }, 0},
        {"group ignored by a nearer one",
         [&] {
             // The nearer group is left interactable and cuts off the parents, so the canvas
             // group, still not interactable, no longer counts.
             auto* own = button->gameObject()->AddComponent<engine::CanvasGroup>();
             own->SetIgnoreParentGroups(true);
         },
         1},
        {"disabled", [&] { button->SetEnabled(false); }, 0},
    };
    for (const Case& c : cases) {
        c.set();
        clicks = 0;
        script.Click(at);
        Play();
        EXPECT_EQ(clicks, c.clicks) << c.what;
    }
    // The right button does not click.
    button->SetEnabled(true);
    // The button is enabled again beforehand, so a count of zero can only come from the mouse
    // button, passed as 1.
    clicks = 0;
    script.Click(at, 1);
    Play();
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonToggleTest, TheTintFollowsTheStateAndLeavesTheColourAlone) {
    auto* button = AddControl<Button>("button", {0, 0});
    engine::Graphic* graphic = button->targetGraphic();
    ASSERT_NE(graphic, nullptr);
    // A colour other than the tints makes it visible if a state change were to overwrite the
    // graphic's own colour.
    graphic->SetColor(Color::red);
    const engine::ColorBlock colors = button->colors();
    script.Idle().Move(Screen({0, 0}));
    Play();
    EXPECT_EQ(graphic->tint(), colors.highlightedColor);
    script.Press(Screen({0, 0}));
    Play();
    EXPECT_EQ(button->currentSelectionState(), engine::SelectionState::Pressed);
    EXPECT_EQ(graphic->tint(), colors.pressedColor);
    // The pointer leaves after the release, so the state shown is Selected, left by the press, and
    // not the highlight of a hovering pointer.
    script.Release().Move(Screen({0, 800}));
    Play();
    EXPECT_EQ(button->currentSelectionState(), engine::SelectionState::Selected);
    // The disabled tint is expected at once, with no frame played in between.
    button->SetInteractable(false);
    EXPECT_EQ(graphic->tint(), colors.disabledColor);
    EXPECT_EQ(graphic->color(), Color::red);
    // The two are multiplied only for rendering, so the colour set by code survives each tint.
    EXPECT_EQ(graphic->colorForRendering(), Color::red * colors.disabledColor);
}

TEST_F(ButtonToggleTest, AToggleFlipsOnClickAndCanBeSetWithoutFiring) {
    auto* toggle = AddControl<Toggle>("toggle", {0, 0});
    engine::Image* mark =
        AddImage("mark", {0, 0}, {50, 50}, toggle->GetComponent<engine::RectTransform>());
    // The mark covers the toggle's centre, where the click lands. Taking it out of raycasts leaves
    // the toggle's own image as the hit.
    mark->SetRaycastTarget(false);
    toggle->SetGraphic(mark);
    std::vector<bool> changes;
    toggle->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });

    // A new toggle starts on, so the first click turns it off and hides the mark.
    script.Click(Screen({0, 0}));
    Play();
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(mark->enabled());
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(mark->enabled());
    toggle->SetIsOn(true);  // unchanged: no call
    toggle->SetIsOn(false);
    // The first false comes from the click and the second from SetIsOn(false). The silent change
    // to true in between moved the mark but left no entry.
    EXPECT_EQ(changes, (std::vector<bool>{false, false}));
}

TEST_F(ButtonToggleTest, AToggleGroupKeepsOneOn) {
    auto* group = canvasRect->gameObject()->AddComponent<engine::ToggleGroup>();
    auto* left = AddControl<Toggle>("left", {-300, 0});
    auto* right = AddControl<Toggle>("right", {300, 0});
    // Both toggles start on, so the right one is switched off before it joins, leaving left as the
    // only one on in the group.
    right->SetIsOnWithoutNotify(false);
    left->SetGroup(group);
    right->SetGroup(group);
    // The first click turns right on and left off; the second lands on the toggle that is already
    // on.
    script.Click(Screen({300, 0})).Click(Screen({300, 0}));
    Play();
    EXPECT_FALSE(left->isOn());
    EXPECT_TRUE(right->isOn());  // the second click cannot switch the last one off
    group->SetAllowSwitchOff(true);
    // With switching off allowed, the same click now leaves the group with none on.
    script.Click(Screen({300, 0}));
    Play();
    EXPECT_FALSE(right->isOn());
}

}  // namespace
