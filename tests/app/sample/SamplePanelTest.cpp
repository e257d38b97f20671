// The Sample scene's toolkit panel, driven by scripted pointer input over frames as a player's
// mouse would drive it: a drag carries the card under the pointer, a drop on the slot leaves it
// there and the slot says so, a drop anywhere else sends it back; the button's clicks are counted
// on its label through the scene's binding.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/sample/SampleClickCounter.h"
#include "app/sample/SampleDragCard.h"
#include "app/sample/SampleDropSlot.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawItems.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScratchFolder.h"

namespace {

using engine::Vector2;

class SamplePanelTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Input::Reset();
        engine::Application::SetPaths(std::filesystem::path(CF_SOURCE_DIR) / "assets",
                                      testing_support::ScratchFolder("sample_tests"));
        engine::PlayerLoop::SetHooks({[this] {
                                          script.Poll();
                                          engine::EventSystem::DispatchInput();
                                      },
                                      nullptr});
        engine::SceneManager::LoadScene("Sample");
        Step();
        engine::GameObject* cardObject = engine::GameObject::Find("Canvas/Toolkit/Ruby");
        engine::GameObject* slotObject = engine::GameObject::Find("Canvas/Toolkit/Slot");
        ASSERT_TRUE(cardObject && slotObject);
        card = cardObject->GetComponent<SampleDragCard>();
        slot = slotObject->GetComponent<SampleDropSlot>();
        ASSERT_TRUE(card && slot);
        home = Centre(*card);
    }
    void TearDown() override {
        engine::Input::Reset();
        EngineTest::TearDown();
    }

    void Play() {
        while (!script.finished()) Step();
    }

    // Where the centre of the object's rectangle shows on the screen, in pixels.
    static Vector2 Centre(const engine::Component& component) {
        const auto* rect = dynamic_cast<const engine::RectTransform*>(component.transform());
        const engine::Canvas* canvas = component.GetComponentInParent<engine::Canvas>();
        std::array<engine::Vector3, 4> corners;
        rect->GetWorldCorners(corners);
        const engine::Vector3 world = (corners[0] + corners[2]) * 0.5f;
        const engine::Vector3 screen =
            engine::CanvasToScreen(*canvas->rootCanvas()).MultiplyPoint3x4(world);
        return {screen.x, screen.y};
    }

    static void ExpectAt(Vector2 actual, Vector2 expected, const char* what) {
        EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
        EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
    }

    engine::Text* SlotLabel() const {
        return engine::GameObject::Find("Canvas/Toolkit/Slot/Label")->GetComponent<engine::Text>();
    }
    engine::Image* SlotImage() const { return slot->GetComponent<engine::Image>(); }

    engine::ScriptedInput script;
    SampleDragCard* card = nullptr;
    SampleDropSlot* slot = nullptr;
    Vector2 home;
};

TEST_F(SamplePanelTest, TheCardDraggedOntoTheSlotStaysThereAndTheSlotReportsIt) {
    const engine::Color empty = SlotImage()->color();
    EXPECT_EQ(SlotLabel()->text(), "Drop here");
    // Picked up 10 pixels left of its centre, carried to 10 pixels left of the slot's centre.
    const Vector2 grip(-10, 0);
    const Vector2 target = Centre(*slot);
    script.Press(home + grip);
    for (int step = 1; step <= 8; ++step)
        script.Move(home + grip + (target - home) * (step / 8.0f));
    Play();
    // Carried: under the pointer by the point it was picked up by, faded, open to raycasts.
    EXPECT_TRUE(card->carried());
    ExpectAt(Centre(*card), target, "the carried card under the pointer");
    const auto* group = card->GetComponent<engine::CanvasGroup>();
    EXPECT_FLOAT_EQ(group->alpha(), SampleDragCard::kCarriedAlpha);
    EXPECT_FALSE(group->blocksRaycasts());
    EXPECT_EQ(slot->card(), nullptr);

    script.Release();
    Play();
    EXPECT_EQ(slot->card(), card);
    EXPECT_EQ(card->slot(), slot);
    EXPECT_FALSE(card->carried());
    ExpectAt(Centre(*card), Centre(*slot), "the dropped card centred on the slot");
    EXPECT_EQ(SlotLabel()->text(), "Holds Ruby");
    EXPECT_NE(SlotImage()->color(), empty);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_TRUE(group->blocksRaycasts());

    // Carried off the slot and let go over the panel's button: back on the slot it lay on.
    const engine::Vector2 button =
        Centre(*engine::GameObject::Find("Canvas/Toolkit/Add")->transform());
    script.Drag(Centre(*slot), button, 6);
    Play();
    EXPECT_EQ(slot->card(), card);
    ExpectAt(Centre(*card), Centre(*slot), "the card back on its slot");
    EXPECT_EQ(SlotLabel()->text(), "Holds Ruby");
}

// Drops that the slot does not take: the card goes back to where the drag began.
TEST_F(SamplePanelTest, ADropAnywhereElseSendsTheCardBackAndTheSlotStaysEmpty) {
    struct Case {
        const char* name;
        Vector2 to;  // from the card's centre
    };
    for (const Case& c :
         {Case{"over the panel's background", {0, 60}}, Case{"over the scroll list", {50, -150}},
          Case{"off the panel", {-200, 0}}, Case{"half a pixel left of the slot", {52, 0}},
          Case{"a move under the drag threshold", {3, 0}}}) {
        SCOPED_TRACE(c.name);
        script.Drag(home, home + c.to, 5);
        Play();
        EXPECT_EQ(slot->card(), nullptr);
        EXPECT_FALSE(card->carried());
        ExpectAt(Centre(*card), home, "the card back at home");
        EXPECT_EQ(SlotLabel()->text(), "Drop here");
    }
}

TEST_F(SamplePanelTest, EachClickOfTheButtonCountsOnItsLabel) {
    engine::GameObject* label = engine::GameObject::Find("Canvas/Toolkit/Add/Label");
    const Vector2 button = Centre(*label->transform());
    script.Click(button).Idle().Click(button);
    Play();
    EXPECT_EQ(label->GetComponent<SampleClickCounter>()->count(), 2);
    EXPECT_EQ(label->GetComponent<engine::Text>()->text(), "Forge (2)");
}

}  // namespace
