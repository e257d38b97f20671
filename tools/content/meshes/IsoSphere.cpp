/*
 * Refines a coarse solid into a sphere by splitting its triangles over and over. Vertices are only
 * ever appended, so indices held by the faces and by the edge cache stay valid from pass to pass;
 * each pass replaces just the face list.
 */
#include "tools/content/meshes/IsoSphere.h"

#include <algorithm>

#include "tools/content/meshes/CapsuleMesh.h"

using engine::Vector3;

int IsoSphere::getMiddlePoint(int p1, int p2, std::vector<Vector3>& vertices,
                              std::unordered_map<std::int64_t, int>& cache, float radius) {
    // Two faces sharing an edge name its ends in either order, so they are sorted first: (5, 2)
    // and (2, 5) both give the key 2 * 2^32 + 5 = 8589934597.
    const std::int64_t smaller = std::min(p1, p2);
    const std::int64_t greater = std::max(p1, p2);
    const std::int64_t key = (smaller << 32) + greater;
    if (const auto found = cache.find(key); found != cache.end()) return found->second;
    const Vector3 a = vertices[static_cast<std::size_t>(p1)];
    const Vector3 b = vertices[static_cast<std::size_t>(p2)];
    // The plain midpoint lies inside the sphere, so it is scaled back out to the radius.
    const Vector3 middle = ((a + b) * 0.5f).normalized() * radius;
    const int index = static_cast<int>(vertices.size());
    vertices.push_back(middle);
    cache.emplace(key, index);
    return index;
}

void IsoSphere::Create() {
    constexpr float kRadius = 1.0f;
    constexpr int kPasses = 2;
    // The golden ratio, which makes all edges between the twelve corners equally long.
    constexpr float t = 1.618034f;
    std::vector<Vector3> vertices;
    for (const Vector3& corner :
         {Vector3(-1, t, 0), Vector3(1, t, 0), Vector3(-1, -t, 0), Vector3(1, -t, 0),
          Vector3(0, -1, t), Vector3(0, 1, t), Vector3(0, -1, -t), Vector3(0, 1, -t),
          Vector3(t, 0, -1), Vector3(t, 0, 1), Vector3(-t, 0, -1), Vector3(-t, 0, 1)}) {
        vertices.push_back(corner.normalized() * kRadius);
    }
    std::vector<TriangleIndices> faces{{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                       {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                       {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                       {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
    std::unordered_map<std::int64_t, int> cache;
    // Each pass adds one vertex per edge and makes four faces of one: 12 vertices and 20 faces
    // become 42 and 80, then 162 and 320.
    for (int pass = 0; pass < kPasses; ++pass) {
        std::vector<TriangleIndices> split;
        split.reserve(faces.size() * 4);
        for (const TriangleIndices& face : faces) {
            const int a = getMiddlePoint(face.v1, face.v2, vertices, cache, kRadius);
            const int b = getMiddlePoint(face.v2, face.v3, vertices, cache, kRadius);
            const int c = getMiddlePoint(face.v3, face.v1, vertices, cache, kRadius);
            split.emplace_back(face.v1, a, c);
            split.emplace_back(face.v2, b, a);
            split.emplace_back(face.v3, c, b);
            split.emplace_back(a, b, c);
        }
        faces = std::move(split);
    }
    MeshParts parts;
    // Normals and UVs are sized from `vertices`, so both are made before it is moved away.
    for (const Vector3& vertex : vertices) parts.normals.push_back(vertex.normalized());
    parts.uvs.assign(vertices.size(), engine::Vector2(0.0f, 0.0f));
    parts.vertices = std::move(vertices);
    for (const TriangleIndices& face : faces) {
        parts.triangles.insert(parts.triangles.end(), {face.v1, face.v2, face.v3});
    }
    CapsuleMesh::Create(std::move(parts), "IsoSphere");
}
