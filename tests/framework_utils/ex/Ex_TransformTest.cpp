/*
 * Checks the Ex_Transform helpers that look up a child's component, move a transform to a new
 * parent and remove all children. The tests build small hierarchies, call a helper and read the
 * result back through the transforms and the probes' callback counts. Timing matters for removal:
 * one form finishes at the end of the frame, run here by Step, and the other before it returns.
 */
#include <gtest/gtest.h>

#include "framework/utils/ex/Ex_GameObject.h"
#include "framework/utils/ex/Ex_Transform.h"
#include "tests/framework_utils/SceneFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Ref;
using engine::Vector3;
using testing_support::LogCapture;

class Ex_TransformTest : public SceneTest {
protected:
    // A parent with three children, each with a probe counting its callbacks.
    GameObject* Family() {
        GameObject* parent = GameObject::Create("parent");
        for (const char* name : {"a", "b", "c"}) Child(parent, name)->AddComponent<Probe>(name);
        return parent;
    }
};

// A name reaches direct children only, so the grandchild needs the path "item/item_x". Of the two
// children called "item" the first is used, even though it is inactive.
TEST_F(Ex_TransformTest, GetChildCompLooksOneLevelPerName) {
    BuildTree();
    EXPECT_EQ(Ex_Transform::getChildComp<Probe>(root->transform(), "item")->label, "B");
    EXPECT_EQ(Ex_Transform::getChildComp<Probe>(root->transform(), "item_x"), nullptr);
    EXPECT_EQ(Ex_Transform::getChildComp<Probe>(root->transform(), "item/item_x")->label, "C");
    // The child exists but carries no Probe, so the result is null; the next call finds its Other
    // component.
    EXPECT_EQ(Ex_Transform::getChildComp<Probe>(root->transform(), "plain"), nullptr);
    EXPECT_EQ(Ex_Transform::getChildComp<Other>(root->transform(), "plain"),
              plain->GetComponent<Other>());
}

TEST_F(Ex_TransformTest, ToParentKeepsTheWorldPlacementAndClearResetsTheLocalOne) {
    GameObject* parent = GameObject::Create("parent");
    // Shift, scale and rotation are all set so that a world position kept by mistake as a local
    // one would show. To stay at (1, 2, 3), the moved object needs the local position (1, 2, 1.5).
    parent->transform()->SetPosition({5.0f, 0.0f, 0.0f});
    parent->transform()->SetLocalScale({2.0f, 2.0f, 2.0f});
    parent->transform()->SetRotation(Quaternion::Euler({0.0f, 0.0f, 90.0f}));
    GameObject* kept = GameObject::Create("kept");
    kept->transform()->SetPosition({1.0f, 2.0f, 3.0f});
    Ex_Transform::toParent(kept->transform(), parent->transform());
    EXPECT_EQ(kept->transform()->parent(), parent->transform());
    EXPECT_EQ(kept->transform()->position(), Vector3(1.0f, 2.0f, 3.0f));

    GameObject* cleared = GameObject::Create("cleared");
    cleared->transform()->SetPosition({7.0f, 7.0f, 7.0f});
    cleared->transform()->SetLocalScale({3.0f, 3.0f, 3.0f});
    cleared->transform()->SetRotation(Quaternion::Euler({30.0f, 0.0f, 0.0f}));
    // All three local values are reset, so the object leaves its old world place and lands on the
    // parent's origin at (5, 0, 0).
    Ex_Transform::toParentClear(cleared->transform(), parent->transform());
    EXPECT_EQ(cleared->transform()->localPosition(), Vector3::zero);
    EXPECT_EQ(cleared->transform()->localScale(), Vector3::one);
    EXPECT_EQ(cleared->transform()->localRotation(), Quaternion::identity);
    EXPECT_EQ(cleared->transform()->position(), Vector3(5.0f, 0.0f, 0.0f));

    Ex_Transform::toParent(kept->transform(), Ref<engine::Transform>());  // to the root
    EXPECT_EQ(kept->transform()->parent(), nullptr);
    EXPECT_EQ(kept->transform()->position(), Vector3(1.0f, 2.0f, 3.0f));
}

TEST_F(Ex_TransformTest, DeleteChildrenDefersWhileTheImmediateFormEmptiesAtOnce) {
    GameObject* deferred = Family();
    // Collected before the call and read before Step, because the probes are freed together with
    // their objects at the end of the frame.
    std::vector<Probe*> probes = Ex_GameObject::FindComponentsInChild<Probe>(deferred);
    Ex_Transform::DeleteChildren(deferred->transform());
    for (Probe* probe : probes) {
        // The children are hidden at once, though they still count as children, and each probe is
        // disabled exactly once.
        EXPECT_FALSE(probe->gameObject()->activeSelf());
        EXPECT_EQ(probe->disables, 1);
    }
    EXPECT_EQ(deferred->transform()->childCount(), 3);  // until the end of the frame
    Step();
    EXPECT_EQ(deferred->transform()->childCount(), 0);

    GameObject* immediate = Family();
    // No Step follows: the children must be gone when the call returns.
    Ex_Transform::DeleteChildrenImmediate(immediate->transform());
    EXPECT_EQ(immediate->transform()->childCount(), 0);

    // With no children there is nothing to remove, and the parent itself must be neither destroyed
    // nor hidden.
    GameObject* lonely = GameObject::Create("lonely");
    Ex_Transform::DeleteChildren(lonely->transform());
    Ex_Transform::DeleteChildrenImmediate(lonely->transform());
    EXPECT_FALSE(lonely->IsDestroyPending());
    EXPECT_TRUE(lonely->activeSelf());
}

TEST_F(Ex_TransformTest, HelpersGivenNoTransformSaySo) {
    LogCapture capture;
    const Ref<engine::Transform> none;
    EXPECT_EQ(Ex_Transform::getChildComp<Probe>(none, "x"), nullptr);
    // An empty parent is valid and means the scene root, so the error here concerns the transform
    // to be moved.
    Ex_Transform::toParent(none, none);
    Ex_Transform::toParentClear(none, none);
    Ex_Transform::DeleteChildren(none);
    Ex_Transform::DeleteChildrenImmediate(none);
    EXPECT_EQ(capture.errors(), (std::vector<std::string>{
                                    "Ex_Transform.getChildComp: the transform is null",
                                    "Ex_Transform.toParent: the transform is null",
                                    "Ex_Transform.toParentClear: the transform is null",
                                    "Ex_Transform.DeleteChildren: the transform is null",
                                    "Ex_Transform.DeleteChildrenImmediate: the transform is null",
                                }));
}

}  // namespace
