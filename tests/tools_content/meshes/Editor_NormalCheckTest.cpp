// The normals gizmo: one blue line per vertex in the editor, nothing and no behaviour outside it.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/render/DebugLines.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/EngineTest.h"
#include "tools/content/meshes/Editor_NormalCheck.h"

namespace {

using engine::DebugLines;
using engine::GameObject;
using engine::Vector3;

class Editor_NormalCheckTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        mesh = engine::Mesh::Create("triangle");
        mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
        mesh->SetNormals({Vector3::back, Vector3::back, Vector3::right});
        mesh->SetTriangles({0, 1, 2});
        object = GameObject::Create("checked");
        object->transform()->SetPosition({10, 0, 0});
        // A quarter turn about z and a scale that the lines ignore.
        object->transform()->SetRotation(engine::Quaternion::Euler(0, 0, 90));
        object->transform()->SetLocalScale({3, 3, 3});
        object->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh.get());
        check = object->AddComponent<Editor_NormalCheck>();
    }
    void TearDown() override {
        engine::Application::SetEditor(false);
        EngineTest::TearDown();
    }

    std::unique_ptr<engine::Mesh> mesh;
    GameObject* object = nullptr;
    engine::Ref<Editor_NormalCheck> check;
};

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(Editor_NormalCheckTest, InTheEditorEachVertexDrawsItsTurnedNormal25UnitsLong) {
    engine::Application::SetEditor(true);
    check->SetData();
    EXPECT_EQ(check->mShareMesh.get(), mesh.get());
    Step();
    const auto& lines = DebugLines::Visible();
    ASSERT_EQ(lines.size(), 3u);
    for (const auto& line : lines) EXPECT_EQ(line.color, engine::Color::blue);
    // Vertex (1, 0, 0) turned to (0, 1, 0), moved to (10, 1, 0); its normal back stays back.
    ExpectNear(lines[1].start, {10, 1, 0});
    ExpectNear(lines[1].end, {10, 1, -25});
    // Vertex (0, 1, 0) with the normal right, turned up.
    ExpectNear(lines[2].start, {9, 0, 0});
    ExpectNear(lines[2].end, {9, 25, 0});

    // Normals that do not match the vertices draw nothing.
    mesh->SetNormals({});
    Step();
    EXPECT_TRUE(DebugLines::Visible().empty());
    EXPECT_TRUE(check);
}

TEST_F(Editor_NormalCheckTest, WithoutAMeshTheGizmoPassRemovesTheBehaviourAtOnce) {
    engine::Application::SetEditor(true);
    Step();  // no data set: no mesh to show
    EXPECT_FALSE(check);
    EXPECT_TRUE(DebugLines::Visible().empty());
}

TEST_F(Editor_NormalCheckTest, OutsideTheEditorSetDataRemovesTheBehaviourAtTheEndOfTheFrame) {
    check->SetData();
    EXPECT_TRUE(check);
    EXPECT_EQ(check->mShareMesh.get(), mesh.get());
    Step();
    EXPECT_FALSE(check);
    EXPECT_TRUE(DebugLines::Visible().empty());
}

}  // namespace
