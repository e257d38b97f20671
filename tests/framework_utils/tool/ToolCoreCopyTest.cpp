/*
 * Checks how an object is copied: where the copy hangs, which placement it keeps and whether it is
 * active. The layer picks the parent, and the copy keeps the source's world placement unless a
 * flag resets part of its local one. The fixture offsets, turns and scales the source under a
 * moved holder, so that local and world values differ and a mix-up shows.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/utils/tool/ToolCore.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

class ToolCoreCopyTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        holder = GameObject::Create("holder");
        // With the holder at x = 10 and the source at local (1, 2, 3), the source's world position
        // is (11, 2, 3).
        holder->transform()->SetPosition({10, 0, 0});
        source = GameObject::Create("source");
        source->transform()->SetParent(holder->transform(), false);
        source->transform()->SetLocalPosition({1, 2, 3});
        source->transform()->SetLocalEulerAngles({0, 90, 0});
        source->transform()->SetLocalScale({2, 2, 2});
    }

    GameObject* holder = nullptr;
    GameObject* source = nullptr;
};

TEST_F(ToolCoreCopyTest, TheCopyKeepsItsWorldPlacementWhereverItHangs) {
    // None puts the copy at the root, Equal beside the source under the holder, and Sub under the
    // source itself. The world position has to be (11, 2, 3) each time, so the local one differs
    // with the parent.
    const struct {
        eTransfromlayer layer;
        engine::Transform* parent;
    } cases[] = {{eTransfromlayer::None, nullptr},
                 {eTransfromlayer::Equal, holder->transform()},
                 {eTransfromlayer::Sub, source->transform()}};
    for (const auto& c : cases) {
        GameObject* copy = ToolCore::CopyObj(source, c.layer, false, false, false);
        // An assert rather than an expect, since the lines below dereference the copy.
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->name(), "source(Clone)");
        EXPECT_EQ(copy->transform()->parent(), c.parent) << static_cast<int>(c.layer);
        EXPECT_EQ(copy->transform()->position(), Vector3(11, 2, 3));
        EXPECT_EQ(copy->transform()->rotation(), source->transform()->rotation());
    }
}

TEST_F(ToolCoreCopyTest, ResetsApplyToTheLocalPlacement) {
    GameObject* copy = ToolCore::CopyObj(source, eTransfromlayer::Equal, true, true, true);
    EXPECT_EQ(copy->transform()->localPosition(), Vector3::zero);
    EXPECT_EQ(copy->transform()->localRotation(), Quaternion::identity);
    EXPECT_EQ(copy->transform()->localScale(), Vector3::one);
    // Local zero under the holder is the holder's own position, which shows that the reset is not
    // done in world space.
    EXPECT_EQ(copy->transform()->position(), Vector3(10, 0, 0));

    // A copy at the root with only the position reset.
    GameObject* rooted = ToolCore::CopyObj(source, eTransfromlayer::None, true, false, false);
    EXPECT_EQ(rooted->transform()->position(), Vector3::zero);
    EXPECT_EQ(rooted->transform()->localScale(), Vector3(2, 2, 2));
}

TEST_F(ToolCoreCopyTest, TheCopyIsActiveItselfEvenUnderAnInactiveSource) {
    source->SetActive(false);
    GameObject* copy = ToolCore::CopyObj(source, eTransfromlayer::Sub, false, false, false);
    // The copy's own flag is on although the source's is off; under the inactive source it still
    // isn't active in the hierarchy, while at the root it is.
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_FALSE(copy->activeInHierarchy());
    GameObject* free = ToolCore::CopyObj(source, eTransfromlayer::None, false, false, false);
    EXPECT_TRUE(free->activeInHierarchy());

    // An object at the root copied beside itself stays at the root.
    EXPECT_EQ(ToolCore::CopyObj(holder, eTransfromlayer::Equal, false, false, false)
                  ->transform()
                  ->parent(),
              nullptr);

    testing_support::LogCapture log;
    // A null source gives null and a single error, whatever the reset flags say.
    EXPECT_EQ(ToolCore::CopyObj(nullptr, eTransfromlayer::None, true, true, true), nullptr);
    EXPECT_EQ(log.errors(), (std::vector<std::string>{"ToolCore.CopyObj: the object is null"}));
}

}  // namespace
