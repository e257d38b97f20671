/*
 * Builds a cube mesh in code and, on waking, hands it to the object's MeshFilter. BuildCube
 * derives the corners and winding of a face from its normal alone, so the six faces share one
 * path.
 */
#include "engine/render/PrimitiveMesh.h"

#include <vector>

#include "engine/math/Mathf.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"

namespace engine {

std::unique_ptr<Mesh> PrimitiveMesh::BuildCube() {
    std::vector<Vector3> vertices, normals;
    std::vector<int> triangles;
    for (Vector3 normal : {Vector3::back, Vector3::forward, Vector3::left, Vector3::right,
                           Vector3::up, Vector3::down}) {
        // Corners wound clockwise as seen from outside: across = u, upward = u × n.
        const Vector3 across =
            Mathf::Abs(normal.y) > 0.5f ? Vector3::right : Vector3::Cross(normal, Vector3::up);
        // Up and down faces take right as across because their cross product with up would be
        // zero. For the up face, across (1, 0, 0) gives upward (0, 0, 1), and the first corner
        // becomes (-0.5, 0.5, -0.5).
        const Vector3 upward = Vector3::Cross(across, normal);
        const int first = static_cast<int>(vertices.size());
        for (Vector3 corner :
             {-across - upward, -across + upward, across + upward, across - upward}) {
            vertices.push_back((normal + corner) * 0.5f);
            normals.push_back(normal);
        }
        for (int offset : {0, 1, 2, 0, 2, 3}) triangles.push_back(first + offset);
    }
    auto cube = Mesh::Create("Cube");
    cube->SetVertices(std::move(vertices));
    cube->SetNormals(std::move(normals));
    cube->SetTriangles(std::move(triangles));
    return cube;
}

void PrimitiveMesh::Awake() {
    // The component keeps ownership and the filter gets only a raw pointer, so mesh_ must outlive
    // the filter's use of it.
    mesh_ = BuildCube();
    auto* filter = GetComponent<MeshFilter>();
    if (!filter) filter = gameObject()->AddComponent<MeshFilter>();
    filter->SetSharedMesh(mesh_.get());
}

void PrimitiveMesh::DescribeMoreFields(FieldListBuilder<PrimitiveMesh>& fields) {
    fields.Add<&PrimitiveMesh::shape_>("shape");
}

}  // namespace engine

CF_REFLECT(engine::PrimitiveMesh);
