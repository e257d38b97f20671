#include <gtest/gtest.h>

#include "engine/render/MeshFilter.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/render/RenderTest.h"

namespace {

using engine::Vector3;

class PrimitiveMeshTest : public render_testing::RenderTest {};

// Waking builds a unit cube for the object's MeshFilter; every triangle winds clockwise seen
// from outside in the engine's left-handed space (x right, y up, z away from the viewer), which
// makes (b - a) × (c - a) point the way of the face's outward normal.
TEST_F(PrimitiveMeshTest, WakingGivesTheFilterAUnitCubeFacingOutward) {
    engine::GameObject* object = engine::GameObject::Create("Box");
    auto* primitive = object->AddComponent<engine::PrimitiveMesh>();
    auto* filter = object->GetComponent<engine::MeshFilter>();
    ASSERT_NE(filter, nullptr);
    engine::Mesh* cube = filter->sharedMesh();
    ASSERT_NE(cube, nullptr);
    EXPECT_EQ(cube, primitive->mesh());
    EXPECT_EQ(cube->vertices().size(), 24u);
    const std::vector<int> triangles = cube->triangles();
    ASSERT_EQ(triangles.size(), 36u);
    cube->RecalculateBounds();
    EXPECT_EQ(cube->bounds().size(), Vector3(1, 1, 1));
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        const Vector3 a = cube->vertices()[static_cast<std::size_t>(triangles[i])];
        const Vector3 b = cube->vertices()[static_cast<std::size_t>(triangles[i + 1])];
        const Vector3 c = cube->vertices()[static_cast<std::size_t>(triangles[i + 2])];
        const Vector3 faceNormal = cube->normals()[static_cast<std::size_t>(triangles[i])];
        EXPECT_GT(Vector3::Dot(Vector3::Cross(b - a, c - a), faceNormal), 0.0f) << i / 3;
    }
}

}  // namespace
