// The event system and the raycasters are found through their lists of live objects: only those
// active, enabled and in a scene take part, never a loaded template's or a freed one's.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/ui/events/GraphicRaycaster.h"
#include "tests/engine/ui/UiInputFixture.h"

namespace {

using engine::EventSystem;
using engine::GameObject;

class LiveListTest : public testing_support::UiInputFixture {};

TEST_F(LiveListTest, TheCurrentEventSystemIsTheFirstThatTakesPartInTheActiveScene) {
    EXPECT_EQ(EventSystem::current(), eventSystem);

    // A template's event system, outside every scene, never becomes current.
    std::unique_ptr<GameObject> detached = GameObject::CreateDetached("Template");
    detached->AddComponent<EventSystem>();
    eventSystem->SetEnabled(false);
    EXPECT_EQ(EventSystem::current(), nullptr);

    auto* second = GameObject::Create("Second")->AddComponent<EventSystem>();
    EXPECT_EQ(EventSystem::current(), second);
    eventSystem->SetEnabled(true);
    EXPECT_EQ(EventSystem::current(), eventSystem);  // made first
    eventSystem->gameObject()->SetActive(false);
    EXPECT_EQ(EventSystem::current(), second);

    GameObject::DestroyImmediate(second->gameObject());
    EXPECT_EQ(EventSystem::current(), nullptr);
}

TEST_F(LiveListTest, OnlyRaycastersThatTakePartFindHits) {
    GameObject* button = AddImage("Button", {0, 0}, {200, 200})->gameObject();
    engine::PointerEventData data;
    data.position = Screen({0, 0});
    std::vector<engine::RaycastResult> hits;
    eventSystem->RaycastAll(&data, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject.get(), button);

    // A second raycaster on a template of the same canvas adds nothing.
    std::unique_ptr<GameObject> detached = GameObject::CreateDetached("Template");
    detached->AddComponent<engine::GraphicRaycaster>();
    eventSystem->RaycastAll(&data, hits);
    EXPECT_EQ(hits.size(), 1u);

    raycaster->SetEnabled(false);
    eventSystem->RaycastAll(&data, hits);
    EXPECT_TRUE(hits.empty());
}

}  // namespace
