// Pointer gestures driven by scripted input over frames: clicks, drags under and past the
// threshold, drops, enter and exit, handlers found up the hierarchy, a destroyed drag origin,
// and clicks on world objects with colliders.

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/events/PhysicsRaycaster.h"
#include "tests/engine/ui/UiInputFixture.h"

namespace {

using engine::Vector2;
using testing_support::PointerJournal;
using Lines = std::vector<std::string>;

class PointerGestureTest : public testing_support::UiInputFixture {
protected:
    void SetUp() override {
        UiInputFixture::SetUp();
        PointerJournal::Take();
    }

    PointerJournal* Journaled(const char* name, Vector2 center, Vector2 size,
                              engine::RectTransform* parent = nullptr) {
        return AddImage(name, center, size, parent)->gameObject()->AddComponent<PointerJournal>();
    }
};

TEST_F(PointerGestureTest, ClicksCountAndMovesUnderTheThresholdStillClick) {
    Journaled("button", {0, 0}, {200, 200});
    const Vector2 at = Screen({0, 0});
    script.Click(at).Idle().Click(at).Idle(30);
    // Under the threshold (4 of 5 pixels): still a click, no drag.
    script.Press(at).Move(at + Vector2(4, 0)).Release();
    Play();
    EXPECT_EQ(PointerJournal::Take(),
              (Lines{"button.enter", "button.down", "button.up", "button.click1", "button.down",
                     "button.up", "button.click2", "button.down", "button.up", "button.click1"}));
}

TEST_F(PointerGestureTest, DragPastTheThresholdBeginsWithTheMovementSoFarAndEndsWithoutClick) {
    Journaled("card", {0, 0}, {200, 200});
    const Vector2 at = Screen({0, 0});
    script.Press(at).Move(at + Vector2(3, 0)).Move(at + Vector2(6, 2)).Move(at + Vector2(9, 2));
    script.Release();
    Play();
    EXPECT_EQ(PointerJournal::Take(),
              (Lines{"card.enter", "card.down", "card.beginDrag(6,2)", "card.drag", "card.drag",
                     "card.up", "card.drop(card)", "card.endDrag"}));
}

TEST_F(PointerGestureTest, DropGoesToTheObjectUnderThePointerAndEnterExitFollowIt) {
    Journaled("card", {-300, 0}, {200, 200});
    Journaled("slot", {300, 0}, {200, 200});
    script.Drag(Screen({-300, 0}), Screen({300, 0}), 2).Move(Screen({0, 800}));
    Play();
    EXPECT_EQ(PointerJournal::Take(),
              (Lines{"card.enter", "card.down", "card.exit", "card.beginDrag(150,0)", "card.drag",
                     "slot.enter", "card.drag", "card.up", "slot.drop(card)", "card.endDrag",
                     "slot.exit"}));
}

TEST_F(PointerGestureTest, HandlersAreFoundUpTheHierarchyAndEnterStopsAtTheSharedParent) {
    PointerJournal* panel = Journaled("panel", {0, 0}, {600, 600});
    AddImage("plain", {-150, 0}, {200, 200}, panel->GetComponent<engine::RectTransform>());
    Journaled("inner", {150, 0}, {200, 200}, panel->GetComponent<engine::RectTransform>());
    script.Click(Screen({-150, 0})).Move(Screen({150, 0})).Move(Screen({0, 250}));
    Play();
    EXPECT_EQ(PointerJournal::Take(), (Lines{"panel.enter", "panel.down", "panel.up",
                                             "panel.click1", "inner.enter", "inner.exit"}));
}

TEST_F(PointerGestureTest, EndDragIsNotSentToAnOriginDestroyedDuringTheDrag) {
    PointerJournal* card = Journaled("card", {-300, 0}, {200, 200});
    Journaled("slot", {300, 0}, {200, 200});
    script.Press(Screen({-300, 0})).Move(Screen({0, 0}));
    script.Frame({[&] { engine::Object::Destroy(card->gameObject()); }});
    script.Move(Screen({300, 0})).Release();
    Play();
    EXPECT_EQ(PointerJournal::Take(), (Lines{"card.enter", "card.down", "card.exit",
                                             "card.beginDrag(150,0)", "card.drag", "slot.enter"}));
}

TEST_F(PointerGestureTest, ScrollGoesToTheHandlerUnderThePointer) {
    Journaled("list", {0, 0}, {200, 200});
    script.Scroll(Screen({0, 0}), {0, -1}).Scroll(Screen({0, 800}), {0, 1});
    Play();
    EXPECT_EQ(PointerJournal::Take(), (Lines{"list.enter", "list.scroll", "list.exit"}));
}

TEST_F(PointerGestureTest, AWorldSpriteWithAColliderTakesClicksThroughTheCamera) {
    engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    cameraObject->transform()->SetPosition({0, 0, -10});
    cameraObject->AddComponent<engine::PhysicsRaycaster>();
    engine::GameObject* cell = engine::GameObject::Create("cell");
    cell->AddComponent<engine::SpriteRenderer>();
    cell->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 0.2f});
    cell->AddComponent<PointerJournal>();
    // A UI panel over part of the screen stays in front of the world.
    Journaled("hud", {0, 700}, {1080, 400});

    const Vector2 centre = Screen({0, 0});
    script.Click(centre).Click(Screen({0, 700}));
    Play();
    EXPECT_EQ(PointerJournal::Take(),
              (Lines{"cell.enter", "cell.down", "cell.up", "cell.click1", "cell.exit", "hud.enter",
                     "hud.down", "hud.up", "hud.click1"}));
}

// Before the platform reports the mouse there is no pointer: nothing under the screen's origin,
// where an unreported mouse would read, is hovered. Once it is reported, what comes under the
// still pointer is hovered on the next frame.
TEST_F(PointerGestureTest, TheMouseHoversOnlyOnceReportedAndThenWhatComesUnderItStill) {
    const Vector2 origin{0, 0};
    const Vector2 corner{-440, -860};  // a 400-unit square over the screen's origin
    Journaled("corner", corner, {400, 400});
    script.Idle(3);
    Play();
    EXPECT_EQ(PointerJournal::Take(), Lines{});
    EXPECT_FALSE(eventSystem->IsPointerOverGameObject());

    script.Move(origin).Idle();
    Play();
    EXPECT_EQ(PointerJournal::Take(), Lines{"corner.enter"});

    Journaled("late", {-500, -920}, {200, 200});  // drawn later, so in front
    script.Idle();
    Play();
    EXPECT_EQ(PointerJournal::Take(), (Lines{"corner.exit", "late.enter"}));
}

}  // namespace
