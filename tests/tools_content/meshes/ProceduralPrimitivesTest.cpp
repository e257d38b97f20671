// The mesh builders: each one's counts, the exact places, normals, UVs and triangles that the
// builders are known by, and the objects they make.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"
#include "tools/content/meshes/IsoSphere.h"
#include "tools/content/meshes/ProceduralPrimitives.h"
#include "tools/content/meshes/ToolGenerateFrom.h"

namespace {

using engine::GameObject;
using engine::Mathf;
using engine::Mesh;
using engine::Vector2;
using engine::Vector3;

class ProceduralPrimitivesTest : public testing_support::EngineTest {};

// Follows the pointers without a check, so the object must exist and have a filter with a mesh. It
// returns the shared mesh itself, not a copy, which lets tests compare its address with the
// collider's.
const Mesh& MeshOf(const GameObject* object) {
    return *object->GetComponent<engine::MeshFilter>()->sharedMesh();
}

void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
}

void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
}

// Half the length of the cross product of two edges. Corners (0,0,0), (1,0,0), (0,1,0) give
// (0,0,1) and so 0.5; a triangle that names one vertex twice gives 0.
float Area(const Mesh& mesh, std::size_t triangle) {
    const std::vector<int> t = mesh.triangles();
    const auto& v = mesh.vertices();
    const Vector3 a = v[static_cast<std::size_t>(t[triangle * 3])];
    const Vector3 b = v[static_cast<std::size_t>(t[triangle * 3 + 1])];
    const Vector3 c = v[static_cast<std::size_t>(t[triangle * 3 + 2])];
    return Vector3::Cross(b - a, c - a).magnitude() * 0.5f;
}

TEST_F(ProceduralPrimitivesTest, EveryCapsuleBuilderHasItsCountsOnTheCapsulesObject) {
    struct Case {
        const char* name;
        std::function<GameObject*()> build;
        int vertices;
        int triangles;  // written; the index list may run on with zeros
        // Counting stops here, so the zero-filled tail is not mistaken for flat triangles. The
        // torus writes 900 * 3 = 2700 entries of 2850, which leaves 150 zeros.
        int indices;
        int flatTriangles;  // triangles without area
    };
    const Case cases[] = {
        {"Plane", ProceduralPrimitives::Plane, 4, 2, 6, 0},
        {"Box", ProceduralPrimitives::Box, 24, 12, 36, 0},
        {"Cone", ProceduralPrimitives::Cone, 76, 73, 219, 1},
        {"Tube", ProceduralPrimitives::Tube, 200, 192, 576, 0},
        {"Torus", ProceduralPrimitives::Torus, 475, 900, 2850, 36},
        {"Sphere", ProceduralPrimitives::Sphere, 402, 768, 2412, 0},
        {"IsoSphere",
         [] {
             // The object is looked up by name here, so no other "Capsule" may be alive when this
             // case runs.
             IsoSphere::Create();
             return GameObject::Find("Capsule");
         },
         162, 320, 960, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* object = c.build();
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->name(), "Capsule");
        EXPECT_EQ(object->GetComponent<engine::CapsuleCollider>(), nullptr);
        // The collider must point at the very mesh that is drawn, not at an equal copy.
        const auto* collider = object->GetComponent<engine::MeshCollider>();
        ASSERT_NE(collider, nullptr);
        const Mesh& mesh = MeshOf(object);
        EXPECT_EQ(collider->sharedMesh(), &mesh);
        EXPECT_NE(object->GetComponent<engine::MeshRenderer>(), nullptr);
        EXPECT_EQ(mesh.vertexCount(), c.vertices);
        EXPECT_EQ(mesh.normals().size(), static_cast<std::size_t>(c.vertices));
        EXPECT_EQ(mesh.uv().size(), static_cast<std::size_t>(c.vertices));
        const std::vector<int> triangles = mesh.triangles();
        // An assertion that stops the test, since the loops below index the list by the expected
        // counts.
        ASSERT_EQ(triangles.size(), static_cast<std::size_t>(c.indices));
        for (std::size_t i = static_cast<std::size_t>(c.triangles) * 3; i < triangles.size(); ++i) {
            EXPECT_EQ(triangles[i], 0) << "index entry " << i << " past the triangles";
        }
        int flat = 0;
        for (std::size_t t = 0; t < static_cast<std::size_t>(c.triangles); ++t) {
            // A tolerance rather than zero, because the corners are rounded floats. The cone's
            // single hit is the (20, 19, 19) triangle that its own test pins down.
            if (Area(mesh, t) < 1e-6f) ++flat;
        }
        EXPECT_EQ(flat, c.flatTriangles);
        // Bounds were recalculated around the vertices.
        EXPECT_GT(mesh.bounds().size().magnitude(), 0.5f);
        // Destroyed at once, not at the end of the frame: every case makes an object called
        // "Capsule", and the IsoSphere case would otherwise be able to find an earlier one.
        engine::Object::DestroyImmediate(object);
    }
}

TEST_F(ProceduralPrimitivesTest, TheBoxHasItsCornersNormalsUVsAndTrianglesFaceByFace) {
    const Mesh& mesh = MeshOf(ProceduralPrimitives::Box());
    // The front face: p4 p5 p1 p0, facing +z.
    const Vector3 front[] = {
        {-0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}, {0.5f, -0.5f, 0.5f}, {-0.5f, -0.5f, 0.5f}};
    const Vector2 uvs[] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};
    // Each face owns four vertices (24 for 6 faces), so corners repeat between faces but normals
    // stay flat. The front face is the third block, vertices 8 to 11.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(mesh.vertices()[8 + i], front[i]) << i;
        EXPECT_EQ(mesh.normals()[8 + i], Vector3::forward) << i;
        EXPECT_EQ(mesh.uv()[8 + i], uvs[i]) << i;
    }
    EXPECT_EQ(mesh.vertices()[20], Vector3(-0.5f, 0.5f, -0.5f));  // the top face starts at p7
    EXPECT_EQ(mesh.normals()[20], Vector3::up);
    const std::vector<int> t = mesh.triangles();
    // Six entries per face, so entries 6 to 11 are the second face, built on vertices 4 to 7.
    EXPECT_EQ(std::vector<int>(t.begin() + 6, t.begin() + 12),
              (std::vector<int>{7, 5, 4, 7, 6, 5}));
    // Every face's stated normal agrees with its winding.
    for (std::size_t i = 0; i < t.size(); i += 3) {
        const auto& v = mesh.vertices();
        // The cross product of the edges points to the side the winding faces. For front corners
        // 11, 9, 8 it is cross((1,1,0), (0,1,0)) = (0,0,1), which has a positive dot product with
        // forward.
        const Vector3 face = Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
        EXPECT_GT(Vector3::Dot(face, mesh.normals()[t[i]]), 0.0f) << "triangle " << i / 3;
    }
}

TEST_F(ProceduralPrimitivesTest, TheConeSidePairsStartAtAngleZeroAndTheLastPairClosesTheSeam) {
    // The 76 vertices lie in this order: bottom centre 0, bottom rim 1 to 18, top centre 19, top
    // rim 20 to 37, then 19 side pairs from 38 to 75, top before bottom.
    const Mesh& mesh = MeshOf(ProceduralPrimitives::Cone());
    ExpectNear(mesh.vertices()[38], {0.05f, 1, 0}, "38, the top of side pair 0");
    ExpectNear(mesh.vertices()[39], {0.25f, 0, 0}, "39, its bottom");
    // Exactly horizontal, although the side leans in from radius 0.25 to 0.05: the slope does not
    // enter the side normal.
    ExpectNear(mesh.normals()[38], Vector3::right, "38's normal");
    ExpectNear(mesh.uv()[38], {0, 1}, "38's UV");
    ExpectNear(mesh.uv()[39], {0, 0}, "39's UV");
    // One of 18 steps, 20 degrees, so side pair 1 has its bottom at about (0.235, 0, 0.086).
    const float angle = 1.0f / 18.0f * 2.0f * Mathf::PI;
    ExpectNear(mesh.vertices()[41], {0.25f * Mathf::Cos(angle), 0, 0.25f * Mathf::Sin(angle)},
               "41, the bottom of side pair 1");
    ExpectNear(mesh.uv()[40], {1.0f / 18.0f, 1}, "40's UV");
    // The seam needs a pair of its own: the place is that of pair 0, but u is 1 instead of 0. With
    // a shared pair, the last side would run its texture from 17/18 back to 0.
    ExpectNear(mesh.vertices()[74], mesh.vertices()[38], "74 repeats 38");
    ExpectNear(mesh.vertices()[75], mesh.vertices()[39], "75 repeats 39");
    ExpectNear(mesh.uv()[74], {1, 1}, "74's UV");
    ExpectNear(mesh.uv()[75], {1, 0}, "75's UV");
    // The rims: vertex k and 19 + k at θk, the bottom one with a rim UV.
    ExpectNear(mesh.vertices()[1], {0.25f * Mathf::Cos(angle), 0, 0.25f * Mathf::Sin(angle)}, "1");
    ExpectNear(mesh.uv()[1], {0.5f * Mathf::Cos(angle) + 0.5f, 0.5f * Mathf::Sin(angle) + 0.5f},
               "1's UV");
    ExpectNear(mesh.vertices()[20], {0.05f * Mathf::Cos(angle), 1, 0.05f * Mathf::Sin(angle)},
               "20");
    ExpectNear(mesh.normals()[0], Vector3::down, "the bottom centre's normal");
    ExpectNear(mesh.normals()[19], Vector3::up, "the top centre's normal");
    // The top cap starts with the triangle (20, 19, 19), which has no area.
    const std::vector<int> t = mesh.triangles();
    // Entry 54 comes after 18 triangles of 3 entries, those of the bottom cap.
    EXPECT_EQ(std::vector<int>(t.begin() + 54, t.begin() + 57), (std::vector<int>{20, 19, 19}));
    // The last two triangles join pair 72 and 73 to the repeated pair 74 and 75, not back to 38
    // and 39.
    EXPECT_EQ(std::vector<int>(t.end() - 6, t.end()), (std::vector<int>{74, 73, 72, 74, 75, 73}));
}

TEST_F(ProceduralPrimitivesTest, TheIcoSphereMakesOneVertexPerEdgeOnTheUnitSphere) {
    std::vector<Vector3> vertices{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    std::unordered_map<std::int64_t, int> cache;
    // Three vertices exist already, so the new midpoint gets index 3. It is pushed out from (0.5,
    // 0.5, 0) to the radius, about (1.414, 1.414, 0).
    const int middle = IsoSphere::getMiddlePoint(0, 1, vertices, cache, 2.0f);
    EXPECT_EQ(middle, 3);
    ExpectNear(vertices[3], Vector3(1, 1, 0).normalized() * 2.0f, "on the sphere of radius 2");
    EXPECT_EQ(IsoSphere::getMiddlePoint(1, 0, vertices, cache, 2.0f), 3) << "the same edge";
    // The key holds the smaller index in the upper 32 bits and the larger in the lower, so both
    // directions of an edge share one entry. For edge 0 and 1 the key is just 1.
    EXPECT_EQ(cache.at((std::int64_t{0} << 32) + 1), 3);
    EXPECT_EQ(IsoSphere::getMiddlePoint(1, 2, vertices, cache, 2.0f), 4);
    EXPECT_EQ(vertices.size(), 5u);

    IsoSphere::Create();
    const Mesh& mesh = MeshOf(GameObject::Find("Capsule"));
    // Shared midpoints: no two vertices in the same place, all on the unit sphere.
    const auto& v = mesh.vertices();
    // Sharing is what gives 162 vertices: 12 corners, plus one for each of 30 edges, makes 42; the
    // second split adds one for each of 120 edges. A midpoint made once per face would show up
    // below as a pair at distance zero.
    for (std::size_t i = 0; i < v.size(); ++i) {
        EXPECT_NEAR(v[i].magnitude(), 1.0f, 1e-5f) << i;
        ExpectNear(mesh.normals()[i], v[i], "the normal is the vertex");
        EXPECT_EQ(mesh.uv()[i], Vector2(0, 0));
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_GT(Vector3::Distance(v[i], v[j]), 1e-3f) << i << " and " << j;
        }
    }
    // The first face (0, 11, 5) split twice begins at corner 0.
    EXPECT_EQ(mesh.triangles()[0], 0);
}

TEST_F(ProceduralPrimitivesTest, TheFanRunsFromPlusTheAngleThroughForwardToMinusIt) {
    // Four points on each side of the middle one make 9 rim points, and the centre at index 0
    // makes 10. The step is 30 / 4 = 7.5 degrees.
    const std::vector<Vector3> points = ProceduralPrimitives::Shanxing(4, 30, 1, 0);
    ASSERT_EQ(points.size(), 10u);
    EXPECT_EQ(points[0], Vector3::zero);
    const float degrees[] = {30, 22.5f, 15, 7.5f, 0, -7.5f, -15, -22.5f, -30};
    for (std::size_t i = 0; i < 9; ++i) {
        const float angle = degrees[i] * Mathf::Deg2Rad;
        // Angles are measured from +z towards +x, hence sine for x and cosine for z; index 5 is
        // the middle, straight ahead.
        ExpectNear(points[i + 1], {Mathf::Sin(angle), 0, Mathf::Cos(angle)},
                   "rim point " + std::to_string(i + 1));
    }
    // Index 5 has angle 0, so radius 2 and height 1.5 appear directly as z and y.
    EXPECT_EQ(ProceduralPrimitives::Shanxing(4, 30, 2, 1.5f)[5], Vector3(0, 1.5f, 2));

    // Starts after the valid calls, so the list can hold only what the refused one reports.
    testing_support::LogCapture log;
    EXPECT_TRUE(ProceduralPrimitives::Shanxing(-1, 30, 1, 0).empty());
    EXPECT_EQ(log.errors(),
              std::vector<std::string>{"Shanxing: -1 points per side is below 0; no points"});
}

TEST_F(ProceduralPrimitivesTest, TheFanPrismKeepsItsLongIndexListAndTheDiffuseMaterial) {
    ProceduralPrimitives::MySector(45, 2, 0.5f);
    GameObject* object = GameObject::Find("Shanxing");
    ASSERT_NE(object, nullptr);
    const Mesh& mesh = MeshOf(object);
    // Two fans of 10 points: index k of the first lies in the second at 10 + k. Vertex 15 is
    // therefore the middle rim point, 10 + 5, at height 0.5 and radius 2.
    ASSERT_EQ(mesh.vertexCount(), 20);
    EXPECT_EQ(mesh.vertices()[15], Vector3(0, 0.5f, 2));
    EXPECT_TRUE(mesh.normals().empty());
    const std::vector<int> t = mesh.triangles();
    ASSERT_EQ(t.size(), 156u);
    EXPECT_EQ(std::vector<int>(t.begin(), t.begin() + 3), (std::vector<int>{0, 2, 1}));
    // The four triangles of the two straight sides, from the centre edge 0 and 10 to the first rim
    // edge (1 and 11) and to the last (9 and 19).
    EXPECT_EQ(std::vector<int>(t.begin() + 96, t.begin() + 108),
              (std::vector<int>{0, 1, 11, 0, 11, 10, 0, 19, 9, 0, 10, 19}));
    // Only 108 of the 156 entries are written. The 48 left over are 16 triangles on vertex 0
    // alone, without area.
    EXPECT_EQ(std::vector<int>(t.begin() + 108, t.end()), std::vector<int>(48, 0));
    EXPECT_EQ(object->GetComponent<engine::MeshRenderer>()->sharedMaterial()->shader(), "lit-fog");
    EXPECT_EQ(object->GetComponent<engine::MeshCollider>()->sharedMesh(), &mesh);
}

TEST_F(ProceduralPrimitivesTest, TheSectorGridCoversItsCellsFacingUpAndZeroSegmentsGiveNothing) {
    ProceduralPrimitives::Sector(0, 0, 2, 1);
    GameObject* object = GameObject::Find("Sector");
    ASSERT_NE(object, nullptr);
    const Mesh& mesh = MeshOf(object);
    // Two cells of two triangles each, with no vertex shared: 2 * 6 = 12. That is why the index
    // list below is simply 0 to 11.
    ASSERT_EQ(mesh.vertexCount(), 12);
    EXPECT_EQ(mesh.vertices()[6], Vector3(1, 0, 0));  // the second cell's first vertex
    EXPECT_EQ(mesh.bounds().min(), Vector3(0, 0, 0));
    EXPECT_EQ(mesh.bounds().max(), Vector3(2, 0, 1));
    std::vector<int> inOrder(12);
    for (int i = 0; i < 12; ++i) inOrder[static_cast<std::size_t>(i)] = i;
    EXPECT_EQ(mesh.triangles(), inOrder);
    // Recalculated normals follow cross(b − a, c − a): the cells face up, as the plane says.
    for (const Vector3& normal : mesh.normals()) ExpectNear(normal, Vector3::up, "sector normal");
    // Works on a copy, so that the normals come from the winding alone and the plane's own mesh
    // keeps those its builder stated.
    auto plane = Mesh::CreateCopy(MeshOf(ProceduralPrimitives::Plane()));
    plane->RecalculateNormals();
    for (const Vector3& normal : plane->normals()) ExpectNear(normal, Vector3::up, "plane normal");
    EXPECT_EQ(object->GetComponent<engine::MeshRenderer>()->sharedMaterial()->shader(), "lit-fog");
    EXPECT_NE(object->GetComponent<engine::MeshCollider>(), nullptr);
    // Must go before the next call, since the lookup by name below could otherwise return this
    // grid.
    engine::Object::DestroyImmediate(object);

    ProceduralPrimitives::Sector(3, 3, 0, 4);
    // Zero segments still make an object, with an empty mesh; the tile builder returns null for
    // such counts instead.
    EXPECT_EQ(MeshOf(GameObject::Find("Sector")).vertexCount(), 0);
}

TEST_F(ProceduralPrimitivesTest, TheTileSpansItsSizeWithLongNormalsAndRefusesEmptyCounts) {
    GameObject* tile = ToolGenerateFrom::CreateMesh_Tile(2, 1, 4, 2, true);
    ASSERT_NE(tile, nullptr);
    const Mesh& mesh = MeshOf(tile);
    // Counts are cells, so there is one more vertex each way: (2 + 1) * (1 + 1) = 6, row by row
    // from the bottom. A width of 4 over 2 cells puts them 2 apart, from x = -2 to 2.
    ASSERT_EQ(mesh.vertexCount(), 6);
    EXPECT_EQ(mesh.vertices()[0], Vector3(-2, -1, 0));
    EXPECT_EQ(mesh.vertices()[2], Vector3(2, -1, 0));
    EXPECT_EQ(mesh.vertices()[5], Vector3(2, 1, 0));
    // UVs count cells instead of stopping at 1, so the far corner is (2, 1).
    EXPECT_EQ(mesh.uv()[5], Vector2(2, 1));
    // The length of 4 is part of what is fixed here; normalising these would fail the test.
    for (const Vector3& normal : mesh.normals()) EXPECT_EQ(normal, Vector3(0, 0, 4));
    EXPECT_EQ(mesh.triangles(), (std::vector<int>{0, 3, 1, 3, 4, 1, 1, 4, 2, 4, 5, 2}));

    const Mesh& quad = MeshOf(ToolGenerateFrom::CreateQuad2DDirectionUp(2, 3));
    // Centred in x but standing on y = 0: width 2 gives -1 to 1, and height 3 gives 0 to 3.
    EXPECT_EQ(quad.vertices(),
              (std::vector<Vector3>{{-1, 0, 0}, {1, 0, 0}, {-1, 3, 0}, {1, 3, 0}}));
    EXPECT_EQ(quad.normals()[3], Vector3(0, 0, 4));
    EXPECT_EQ(quad.triangles(), (std::vector<int>{0, 2, 1, 2, 3, 1}));

    testing_support::LogCapture log;
    EXPECT_EQ(ToolGenerateFrom::CreateMesh_Tile(0, 1, 4, 2, false), nullptr);
    EXPECT_EQ(ToolGenerateFrom::CreateMesh_Tile(3, -2, 4, 2, false), nullptr);
    EXPECT_EQ(log.errors(),
              (std::vector<std::string>{
                  "CreateMesh_Tile: counts must be at least 1 (width 0, height 1); no mesh",
                  "CreateMesh_Tile: counts must be at least 1 (width 3, height -2); no mesh"}));
}

}  // namespace
