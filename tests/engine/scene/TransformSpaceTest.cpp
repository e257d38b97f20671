/*
 * Checks the conversion between local and world placement with one parent that is moved, turned
 * and scaled at once, so an error in any of the three shows. The fixture makes parent and child
 * separately, and the tests that need them joined attach the child themselves, choosing whether
 * world or local values are kept. Expected values are worked out by hand from the parent's
 * placement.
 */
#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

// Compares with a tolerance, because a quarter turn in floats leaves tiny remainders where the
// exact result is 0.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformSpace : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        parent = GameObject::Create("parent")->transform();
        child = GameObject::Create("child")->transform();
        // A parent at (10, 0, 0), turned 90 degrees about y, scaled 2.
        parent->SetLocalPosition({10, 0, 0});
        parent->SetLocalRotation(Quaternion::Euler(0, 90, 0));
        parent->SetLocalScale({2, 2, 2});
    }
    Transform* parent = nullptr;
    Transform* child = nullptr;
};

TEST_F(TransformSpace, WorldValuesComeFromTheParentChain) {
    child->SetParent(parent, false);
    child->SetLocalPosition({0, 0, 1});  // one unit forward of the parent: +x after the turn
    // Scale first, then turn, then move: (0, 0, 1) becomes (0, 0, 2), then (2, 0, 0), then (12, 0,
    // 0).
    ExpectNear(child->position(), {12, 0, 0});
    ExpectNear(child->forward(), {1, 0, 0});
    ExpectNear(child->lossyScale(), {2, 2, 2});
    ExpectNear(parent->InverseTransformPoint(parent->TransformPoint({1, 2, 3})), {1, 2, 3});
    // A direction is only turned, while a vector is scaled as well, hence length 1 against 2; the
    // parent's position enters neither.
    ExpectNear(parent->TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectNear(parent->TransformVector({0, 0, 1}), {2, 0, 0});

    child->SetPosition({10, 4, 0});
    // The way back: the offset from the parent is (0, 4, 0), the turn about y leaves it alone, and
    // dividing by the scale gives 2.
    ExpectNear(child->localPosition(), {0, 2, 0});
}

TEST_F(TransformSpace, ReparentingKeepsWorldOrLocalPlacementAsAsked) {
    child->SetLocalPosition({10, 0, 2});
    child->SetParent(parent, true);
    ExpectNear(child->position(), {10, 0, 2});
    ExpectNear(child->lossyScale(), {1, 1, 1});
    // Half the size cancels the parent's scale of 2, so the world scale stays 1.
    ExpectNear(child->localScale(), {0.5f, 0.5f, 0.5f});
    EXPECT_TRUE(child->rotation() == Quaternion::identity);

    // Now the local values stay and the world placement jumps: the local position (-1, 0, 0),
    // which stood for (10, 0, 2) under the parent, becomes the world position.
    child->SetParent(nullptr, false);
    ExpectNear(child->localScale(), {0.5f, 0.5f, 0.5f});
    ExpectNear(child->position(), child->localPosition());
}

TEST_F(TransformSpace, LeavingAPlacedParentKeepsTheWorldPlacement) {
    child->SetParent(parent, false);
    child->SetLocalPosition({1, 0, 0});
    const Vector3 world = child->position();
    const Quaternion turn = child->rotation();
    child->SetParent(nullptr, true);
    ExpectNear(child->position(), world);
    EXPECT_TRUE(child->rotation() == turn);
    // The scale of 2 came from the parent and must now be carried by the child itself.
    ExpectNear(child->lossyScale(), {2, 2, 2});
}

TEST_F(TransformSpace, LookAtTurnsForwardTowardTheTarget) {
    child->SetLocalPosition({0, 0, 0});
    child->LookAt(Vector3{0, 0, -5});
    ExpectNear(child->forward(), {0, 0, -1});
    child->LookAt(parent);
    // The parent lies at (10, 0, 0), so seen from the origin it is straight along +x.
    ExpectNear(child->forward(), {1, 0, 0});
    // The child sits on the pivot, so only its direction changes: a quarter turn about y takes +x
    // to -z.
    child->RotateAround(Vector3::zero, Vector3::up, 90);
    ExpectNear(child->forward(), {0, 0, -1});
}

}  // namespace
