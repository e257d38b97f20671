/*
 * Sends rays through small scenes and checks which box is hit, where, and at what distance. The
 * scenes are built by a helper in the fixture, then changed between casts by disabling,
 * deactivating, turning or moving to another layer, so the next cast must see the new state. The
 * plane test works on plain values and needs no scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/Plane.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::BoxCollider;
using engine::GameObject;
using engine::Physics;
using engine::Ray;
using engine::RaycastHit;
using engine::Vector3;

class RaycastTest : public testing_support::EngineTest {
protected:
    // The size is the full extent, not the half: size 2 at z = 10 fills z from 9 to 11.
    BoxCollider* Box(const char* name, Vector3 position, Vector3 size) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition(position);
        auto* box = object->AddComponent<BoxCollider>();
        box->SetSize(size);
        return box;
    }
};

TEST_F(RaycastTest, NearestBoxGivesPointNormalAndDistance) {
    // The far box is made first, so returning the first collider found would fail.
    BoxCollider* far = Box("far", Vector3(0, 0, 10), Vector3(2, 2, 2));
    BoxCollider* near = Box("near", Vector3(0, 0, 5), Vector3(2, 2, 2));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0.5f, 0, 0), Vector3::forward, hit));
    EXPECT_EQ(hit.collider.get(), near);
    // The near box starts at z = 5 - 1 = 4, and x stays at 0.5, which tells the hit point from the
    // box's centre.
    EXPECT_EQ(hit.point, Vector3(0.5f, 0, 4));
    EXPECT_EQ(hit.normal, Vector3::back);
    EXPECT_FLOAT_EQ(hit.distance, 4.0f);

    near->SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast(Vector3(0.5f, 0, 0), Vector3::forward, hit));
    EXPECT_EQ(hit.collider.get(), far);
    // The far box's front face is at 9, beyond the limit of 8.
    EXPECT_FALSE(Physics::Raycast(Vector3(0.5f, 0, 0), Vector3::forward, hit, 8.0f));
    far->gameObject()->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(Vector3(0.5f, 0, 0), Vector3::forward, hit));
}

TEST_F(RaycastTest, TurnedAndScaledBoxesAndLayerMasks) {
    BoxCollider* box = Box("box", Vector3(0, 0, 0), Vector3(1, 1, 1));
    box->transform()->SetLocalScale(Vector3(4, 1, 1));
    box->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));  // its x now runs along z
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, -10), Vector3::forward, hit));
    // Scaled to 4 and turned onto z, the box reaches from -2 to 2, so a ray from -10 travels 8.
    // Along x it is 1 wide, hence 9.5 below.
    EXPECT_FLOAT_EQ(hit.distance, 8.0f);
    EXPECT_EQ(hit.normal, Vector3::back);
    ASSERT_TRUE(Physics::Raycast(Vector3(-10, 0, 0), Vector3::right, hit));
    EXPECT_FLOAT_EQ(hit.distance, 9.5f);

    box->gameObject()->SetLayer(3);
    // The mask has one bit for each layer: bit 4 misses a box on layer 3, and bit 3 finds it.
    EXPECT_FALSE(Physics::Raycast(Ray(Vector3(-10, 0, 0), Vector3::right), hit, 100.0f, 1 << 4));
    EXPECT_TRUE(Physics::Raycast(Ray(Vector3(-10, 0, 0), Vector3::right), hit, 100.0f, 1 << 3));
    box->gameObject()->SetLayer(2);  // "Ignore Raycast" is left out by default
    EXPECT_FALSE(Physics::Raycast(Vector3(-10, 0, 0), Vector3::right, hit));
}

TEST_F(RaycastTest, RaysStartingInsideOrPointingAwayMiss) {
    Box("box", Vector3(0, 0, 0), Vector3(2, 2, 2));
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, 0), Vector3::up, hit));
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 5, 0), Vector3::up, hit));
    // At x = 3 the ray passes beside the box, whose side is at x = 1.
    EXPECT_FALSE(Physics::Raycast(Vector3(3, 5, 0), Vector3::down, hit));
}

TEST(BoxColliderType, IsRegisteredWithItsShape) {
    const engine::TypeInfo* type = engine::TypeRegistry::Find("engine.BoxCollider");
    ASSERT_NE(type, nullptr);
    std::vector<std::string> names;
    // The names are compared in order, so reordering the registered fields fails as well as losing
    // one.
    for (const engine::FieldInfo& field : type->fields()) names.emplace_back(field.name());
    EXPECT_EQ(names, (std::vector<std::string>{"center", "size"}));
}

TEST(Plane, RaycastReportsTheSignedDistance) {
    // The normal is passed with length 2 and must be brought to length 1, or the distance below
    // would not be 5 - 3 = 2.
    const engine::Plane plane(Vector3(0, 2, 0), Vector3(0, 3, 0));
    EXPECT_EQ(plane.normal, Vector3::up);
    EXPECT_FLOAT_EQ(plane.GetDistanceToPoint(Vector3(7, 5, 1)), 2.0f);
    float enter = 99.0f;
    EXPECT_TRUE(plane.Raycast(Ray(Vector3(0, 10, 0), Vector3::down), enter));
    EXPECT_FLOAT_EQ(enter, 7.0f);
    // The plane lies 7 behind this ray: the result is false, yet the distance is still written, as
    // -7. A parallel ray writes 0, so the return value is needed to tell a hit.
    EXPECT_FALSE(plane.Raycast(Ray(Vector3(0, 10, 0), Vector3::up), enter));
    EXPECT_FLOAT_EQ(enter, -7.0f);
    EXPECT_FALSE(plane.Raycast(Ray(Vector3(0, 10, 0), Vector3::right), enter));
    EXPECT_EQ(enter, 0.0f);
}

}  // namespace
