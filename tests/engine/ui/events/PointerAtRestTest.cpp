// The pointer rests while the UI changes under it between two frames: a graphic disabled and
// enabled, an object activated, moved, reparented into a nested canvas with a raycaster of its
// own, that canvas's sorting changed, its raycaster removed. After each change the next frame's
// ray finds what a fresh ray finds (the object, the raycaster that answers for it, the hit's world
// position), and enter and exit follow it.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "tests/engine/ui/UiInputFixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using testing_support::PointerJournal;
using Lines = std::vector<std::string>;

class PointerAtRestTest : public testing_support::UiInputFixture {
protected:
    void SetUp() override {
        UiInputFixture::SetUp();
        PointerJournal::Take();
    }

    engine::Image* Journaled(const char* name, Vector2 center, Vector2 size) {
        engine::Image* image = AddImage(name, center, size);
        image->gameObject()->AddComponent<PointerJournal>();
        return image;
    }

    // "<object> by <raycaster's object>" of the front-most hit where the pointer rests.
    std::string FrontHit(Vector2 pixel) {
        engine::PointerEventData data;
        data.position = pixel;
        std::vector<engine::RaycastResult> results;
        eventSystem->RaycastAll(&data, results);
        if (results.empty()) return "nothing";
        // The hit's world position is its rectangle's, to the bit.
        const engine::Vector3 hitAt = results.front().worldPosition;
        const engine::Vector3 rectAt = results.front().gameObject->transform()->position();
        EXPECT_EQ(std::memcmp(&hitAt, &rectAt, sizeof hitAt), 0);
        return results.front().gameObject->name() + " by " +
               results.front().module->gameObject()->name();
    }
};

TEST_F(PointerAtRestTest, EachChangeUnderTheStillPointerIsSeenAtTheNextFrame) {
    const Vector2 pointer = Screen({0, 0});
    engine::Image* back = Journaled("back", {0, 0}, {200, 200});
    engine::Image* front = Journaled("front", {0, 0}, {100, 100});
    front->gameObject()->SetActive(false);
    engine::RectTransform* nested = AddPanel("nested");
    nested->SetSizeDelta({400, 400});
    // Turned and scaled about the pointer, so a world position is a real product.
    nested->SetAnchoredPosition({3.25f, -1.75f});
    nested->SetLocalRotation(engine::Quaternion::Euler({0, 0, 30}));
    nested->SetLocalScale({1.5f, 1.25f, 1});
    auto* nestedCanvas = nested->gameObject()->AddComponent<engine::Canvas>();
    auto* nestedRaycaster = nested->gameObject()->AddComponent<engine::GraphicRaycaster>();
    script.Move(pointer).Idle();
    Play();
    ASSERT_EQ(PointerJournal::Take(), Lines{"back.enter"});

    struct Step {
        const char* change;
        std::function<void()> apply;
        const char* frontHit;
        Lines events;
    };
    const std::vector<Step> steps = {
        {"the graphic disabled", [&] { back->SetEnabled(false); }, "nothing", {"back.exit"}},
        {"the graphic enabled", [&] { back->SetEnabled(true); }, "back by Canvas", {"back.enter"}},
        {"a later sibling activated",
         [&] { front->gameObject()->SetActive(true); },
         "front by Canvas",
         {"back.exit", "front.enter"}},
        {"it moved off the pointer",
         [&] {
             front->rectTransform()->SetAnchoredPosition({300, 0});
         },
         "back by Canvas",
         {"front.exit", "back.enter"}},
        {"back again",
         [&] {
             front->rectTransform()->SetAnchoredPosition({0, 0});
         },
         "front by Canvas",
         {"back.exit", "front.enter"}},
        // Its own raycaster now answers for it, after the outer one (same sorting, made later).
        {"reparented into a nested canvas with a raycaster",
         [&] { front->transform()->SetParent(nested, false); },
         "back by Canvas",
         {"front.exit", "back.enter"}},
        {"the nested canvas sorted above",
         [&] {
             nestedCanvas->SetOverrideSorting(true);
             nestedCanvas->SetSortingOrder(5);
         },
         "front by nested",
         {"back.exit", "front.enter"}},
        {"the nested canvas sorted below",
         [&] { nestedCanvas->SetSortingOrder(-5); },
         "back by Canvas",
         {"front.exit", "back.enter"}},
        // The outer raycaster walks into the canvas again and finds it at the canvas's sorting.
        {"the nested raycaster removed",
         [&] { engine::Object::DestroyImmediate(nestedRaycaster); },
         "back by Canvas",
         {}},
        {"the nested canvas sorted above once more",
         [&] { nestedCanvas->SetSortingOrder(5); },
         "front by Canvas",
         {"back.exit", "front.enter"}},
        {"reparented out again, behind nothing",
         [&] { front->transform()->SetParent(canvasRect, false); },
         "front by Canvas",
         {}},
        // An inactive object's handlers take no events, its exit included.
        {"the front object deactivated",
         [&] { front->gameObject()->SetActive(false); },
         "back by Canvas",
         {"back.enter"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.change);
        step.apply();
        script.Idle();
        Play();
        EXPECT_EQ(PointerJournal::Take(), step.events);
        EXPECT_EQ(FrontHit(pointer), step.frontHit);
    }
}

}  // namespace
