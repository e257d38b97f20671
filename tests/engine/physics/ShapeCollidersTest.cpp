// The capsule and mesh colliders as the physics ray sees them, and the built-in capsule object.
#include <gtest/gtest.h>

#include "engine/math/Mathf.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PrimitiveFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::CapsuleCollider;
using engine::GameObject;
using engine::MeshCollider;
using engine::Physics;
using engine::RaycastHit;
using engine::Vector3;

class ShapeCollidersTest : public testing_support::EngineTest {};

// Compares component by component with a tolerance of 1e-4, wider than that of vector equality,
// because points on curved or scaled shapes gather more rounding.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(ShapeCollidersTest, TheRayEntersTheCapsuleOnItsSideOrItsCapsAndMissesAround) {
    // A capsule 4 high and 1 in radius, lying along x, doubled in size by its object.
    GameObject* object = GameObject::Create("capsule");
    object->transform()->SetPosition({0, 0, 10});
    object->transform()->SetLocalScale({2, 2, 2});
    auto* capsule = object->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.5f);
    capsule->SetHeight(2.0f);
    // Direction 0 lays the capsule along x; 1 is y and 2 is z.
    capsule->SetDirection(0);
    // The point and normal are read only for cases that hit, so the misses leave them empty.
    struct Case {
        Vector3 origin, direction;
        bool hits;
        Vector3 point, normal;
    };
    const Case cases[] = {
        // Onto the side from the front: one radius (1) in front of the axis.
        {{0.5f, 0, 0}, Vector3::forward, true, {0.5f, 0, 9}, Vector3::back},
        // Along the axis from the left: the left cap's tip, 2 from the centre.
        {{-10, 0, 10}, Vector3::right, true, {-2, 0, 10}, Vector3::left},
        // Past the caps' ends, and above the side.
        {{2.5f, 0, 0}, Vector3::forward, false, {}, {}},
        {{0, 1.5f, 0}, Vector3::forward, false, {}, {}},
        // From inside: a collider is hit from outside only.
        {{0, 0, 10}, Vector3::forward, false, {}, {}},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        // The ray starts 10 in front of the centre and the scaled radius is 1, so the first case
        // must stop at z = 9 after travelling 9.
        const bool hits = Physics::Raycast(c.origin, c.direction, hit);
        EXPECT_EQ(hits, c.hits) << c.origin;
        // After a miss there is no hit to examine, and when the case expected a miss there is no
        // point to compare with; the mismatch is already reported above.
        if (!hits || !c.hits) continue;
        EXPECT_EQ(hit.collider.get(), capsule);
        ExpectNear(hit.point, c.point);
        ExpectNear(hit.normal, c.normal);
        EXPECT_NEAR(hit.distance, Vector3::Distance(c.origin, c.point), 1e-4f);
    }
    // The bounds are in world units: the height of 2 doubles to 4 on x, and the diameter of 1
    // doubles to 2 on y and z.
    ExpectNear(capsule->bounds().size(), {4, 2, 2});

    testing_support::LogCapture log;
    // An axis out of range is refused with an error and the earlier direction stays, so the
    // capsule still lies along x.
    capsule->SetDirection(3);
    EXPECT_EQ(capsule->direction(), 0);
    EXPECT_EQ(log.errors(),
              std::vector<std::string>{"CapsuleCollider: direction 3 is not an axis (0, 1 or 2)"});
}

TEST_F(ShapeCollidersTest, TheMeshColliderTakesItsFiltersMeshAndIsHitOnEitherFace) {
    auto quad = engine::Mesh::Create("quad");
    // The corners run clockwise as seen from negative z, which makes that side the front.
    quad->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
    // Both triangles share the diagonal from corner 0 to corner 2. The rays at (0.5, 0.5) strike
    // exactly on it, so an intersection test that left out edges would let them through.
    quad->SetTriangles({0, 1, 2, 0, 2, 3});
    GameObject* object = GameObject::Create("wall");
    object->transform()->SetPosition({0, 0, 5});
    // The filter gets its mesh before the collider is added, since the collider is expected to
    // have taken it as soon as it is added, without being given one.
    object->AddComponent<engine::MeshFilter>()->SetSharedMesh(quad.get());
    auto* collider = object->AddComponent<MeshCollider>();
    ASSERT_EQ(collider->sharedMesh(), quad.get());

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0.5f, 0.5f, 0), Vector3::forward, hit));
    EXPECT_EQ(hit.collider.get(), collider);
    ExpectNear(hit.point, {0.5f, 0.5f, 5});
    ExpectNear(hit.normal, Vector3::back);
    // From behind, the normal must turn to face the ray rather than follow the winding; the
    // distance is 9 - 5 = 4.
    ASSERT_TRUE(Physics::Raycast(Vector3(0.5f, 0.5f, 9), Vector3::back, hit));
    ExpectNear(hit.normal, Vector3::forward);
    EXPECT_FLOAT_EQ(hit.distance, 4.0f);
    // The quad ends at x = 1, so this ray passes beside it.
    EXPECT_FALSE(Physics::Raycast(Vector3(1.5f, 0, 0), Vector3::forward, hit));

    // Without a mesh the collider stays on its object but cannot be hit, and its bounds shrink to
    // nothing.
    collider->SetSharedMesh(nullptr);
    EXPECT_FALSE(Physics::Raycast(Vector3(0.5f, 0.5f, 0), Vector3::forward, hit));
    ExpectNear(collider->bounds().size(), Vector3::zero);
}

TEST_F(ShapeCollidersTest, TheBuiltInCapsuleHasItsMeshItsLitMaterialAndItsCollider) {
    GameObject* capsule = engine::PrimitiveFactory::CreatePrimitive(engine::PrimitiveType::Capsule);
    EXPECT_EQ(capsule->name(), "Capsule");
    const engine::Mesh* mesh = capsule->GetComponent<engine::MeshFilter>()->sharedMesh();
    ASSERT_NE(mesh, nullptr);
    // A radius of 0.5 and a full height of 2 give these bounds, the same figures the collider is
    // checked for below.
    ExpectNear(mesh->bounds().size(), {1, 2, 1});
    // Wound clockwise as seen from outside: every face's normal points away from the axis (the
    // faces at the poles have no area).
    const std::vector<int> triangles = mesh->triangles();
    const auto& v = mesh->vertices();
    // Three indices in a row make one triangle, so i names the first index of the face that
    // failed.
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        const Vector3 a = v[static_cast<std::size_t>(triangles[i])];
        const Vector3 b = v[static_cast<std::size_t>(triangles[i + 1])];
        const Vector3 c = v[static_cast<std::size_t>(triangles[i + 2])];
        // In the engine's left-handed space this product points to the side from which a, b, c run
        // clockwise.
        const Vector3 face = Vector3::Cross(b - a, c - a);
        const Vector3 middle = (a + b + c) / 3.0f;
        // The straight part of the capsule runs from y = -0.5 to 0.5. Clamping picks the nearest
        // point of that segment: a face in the upper cap at y = 0.9 is measured from 0.5, the
        // centre of its half sphere, and one on the side from its own height.
        const Vector3 onAxis(0, engine::Mathf::Clamp(middle.y, -0.5f, 0.5f), 0);
        // The small negative limit lets through faces without area, whose product is 0 give or
        // take rounding.
        EXPECT_GT(Vector3::Dot(face, middle - onAxis), -1e-6f) << i;
    }
    const auto* renderer = capsule->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer->sharedMaterial(), nullptr);
    EXPECT_EQ(renderer->sharedMaterial()->shader(), "lit-fog");
    const auto* collider = capsule->GetComponent<CapsuleCollider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_FLOAT_EQ(collider->radius(), 0.5f);
    EXPECT_FLOAT_EQ(collider->height(), 2.0f);
    // Upright along y, to match a mesh that is 2 high on y.
    EXPECT_EQ(collider->direction(), 1);
}

}  // namespace
