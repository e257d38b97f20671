// The flat and fan-shaped builders of ProceduralPrimitives, which make objects of their own.
#include <string>

#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PrimitiveFactory.h"
#include "tools/content/meshes/MeshObject.h"
#include "tools/content/meshes/ProceduralPrimitives.h"

using engine::Mathf;
using engine::Vector3;

namespace {

// The sectors' material, the content's "Diffuse" (lit by the scene's lights), and a collider over
// the filled mesh.
void FinishSector(const MeshObject& made) {
    // The material is given first and the collider last; both builders call this only once the
    // mesh holds its vertices and triangles, so the collider is never added over an empty mesh by
    // mistake of order.
    engine::PrimitiveFactory::OwnMaterial(*made.renderer, "Diffuse");
    made.object->AddComponent<engine::MeshCollider>();
}

}  // namespace

// A count of zero or below runs no pass of its loop, so the object is still created, with a mesh
// of no vertices.
void ProceduralPrimitives::Sector(float originX, float originZ, int segmentsX, int segmentsZ) {
    std::vector<Vector3> vertices;
    for (int z = 0; z < segmentsZ; ++z) {
        for (int x = 0; x < segmentsX; ++x) {
            const float X = originX + static_cast<float>(x);
            const float Z = originZ + static_cast<float>(z);
            // Corners are listed so that (second − first) × (third − first) points to +y: for the
            // first triangle (0,0,1) × (1,0,0) = (0,1,0). Swapping two corners of a triangle would
            // turn its recalculated normal to −y.
            vertices.insert(vertices.end(), {{X, 0, Z},
                                             {X, 0, Z + 1},
                                             {X + 1, 0, Z},
                                             {X, 0, Z + 1},
                                             {X + 1, 0, Z + 1},
                                             {X + 1, 0, Z}});
        }
    }
    // No vertex is shared, so the index list just counts up: a 2 × 1 grid gives 12 vertices and
    // indices 0 to 11. It must be sized before the vertices are moved into the mesh.
    std::vector<int> triangles(vertices.size());
    for (std::size_t i = 0; i < triangles.size(); ++i) triangles[i] = static_cast<int>(i);
    const MeshObject made = MeshObject::Create("Sector");
    made.mesh->SetVertices(std::move(vertices));
    made.mesh->SetTriangles(std::move(triangles));
    made.mesh->RecalculateBounds();
    // The normals come from the triangles, so this has to follow SetTriangles.
    made.mesh->RecalculateNormals();
    FinishSector(made);
}

std::vector<Vector3> ProceduralPrimitives::Shanxing(int OneVec, float _angel, float _length,
                                                    float _y) {
    // A negative count must stop here: for −2 the size passed to reserve would be −2 cast to an
    // unsigned type, a huge number.
    if (OneVec < 0) {
        engine::Debug::LogError("Shanxing: " + std::to_string(OneVec) +
                                " points per side is below 0; no points");
        return {};
    }
    std::vector<Vector3> points;
    points.reserve(static_cast<std::size_t>(2 * OneVec + 2));
    points.emplace_back(0.0f, _y, 0.0f);
    // With OneVec 0 there is no step to divide out; the result is then two points, the centre and
    // the one on +z.
    const float step = OneVec > 0 ? _angel / static_cast<float>(OneVec) : 0.0f;
    // Counting down keeps the rim in one sweep from +x to −x. For OneVec 4 and _angel 60 the step
    // is 15: points 1 to 4 lie at 60, 45, 30 and 15 degrees, point 5 at 0, and points 6 to 9 at
    // −15 to −60.
    for (int k = OneVec; k >= 1; --k) {
        const float theta = step * static_cast<float>(k) * Mathf::Deg2Rad;
        points.emplace_back(_length * Mathf::Sin(theta), _y, _length * Mathf::Cos(theta));
    }
    points.emplace_back(0.0f, _y, _length);
    for (int j = 1; j <= OneVec; ++j) {
        const float theta = step * static_cast<float>(j) * Mathf::Deg2Rad;
        points.emplace_back(-_length * Mathf::Sin(theta), _y, _length * Mathf::Cos(theta));
    }
    return points;
}

void ProceduralPrimitives::MySector(float _angle, float _length, float _height) {
    // Each call gives 10 points, so the bottom is 0 to 9 and the top 10 to 19, and a top point is
    // its bottom point plus 10. The index numbers below are written for 4 points per side and must
    // change with it.
    std::vector<Vector3> vertices = Shanxing(4, _angle, _length, 0.0f);
    const std::vector<Vector3> top = Shanxing(4, _angle, _length, _height);
    vertices.insert(vertices.end(), top.begin(), top.end());
    std::vector<int> triangles;
    // The two caps are fans around points 0 and 10, wound in opposite orders so that they face
    // opposite ways.
    for (int k = 1; k <= 8; ++k) triangles.insert(triangles.end(), {0, k + 1, k});
    for (int k = 11; k <= 18; ++k) triangles.insert(triangles.end(), {10, k, k + 1});
    // The curved wall takes two triangles for each of the 8 rim steps; m = 1 joins points 1 and 2
    // to 11 and 12.
    for (int m = 1; m <= 8; ++m) {
        triangles.insert(triangles.end(), {m, m + 11, m + 10, m, m + 1, m + 11});
    }
    // The two straight walls run from the centre edge (0, 10) to the rim's ends, (1, 11) and (9,
    // 19). Caps 48, curved wall 48 and these 12 make the 108 indices.
    triangles.insert(triangles.end(), {0, 1, 11, 0, 11, 10, 0, 19, 9, 0, 10, 19});
    // The index list has always been 156 long; the entries past the 108 used are 0.
    triangles.resize(156, 0);
    const MeshObject made = MeshObject::Create("Shanxing");
    made.mesh->SetVertices(std::move(vertices));
    // One zero UV per vertex. The count is read from the mesh because the local vector has been
    // moved from.
    made.mesh->SetUV(std::vector<engine::Vector2>(made.mesh->vertices().size()));
    made.mesh->SetTriangles(std::move(triangles));
    FinishSector(made);
}
