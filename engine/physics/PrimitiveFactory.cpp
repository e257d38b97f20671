/*
 * Builds primitives by assembling components on a new object, with the geometry computed from the
 * constants below. The capsule's rings of vertices are laid out first and then stitched into
 * triangles by index. Meshes and materials follow one pattern: a local original is shared with the
 * component, whose own copy is requested before the original is freed.
 */
#include "engine/physics/PrimitiveFactory.h"

#include <vector>

#include "engine/math/Mathf.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

constexpr int kSides = 24;
constexpr int kCapRings = 8;
constexpr float kRadius = 0.5f;
constexpr float kHalfSide = 0.5f;  // half the length of the straight part: (2 - 2 × 0.5) ÷ 2

GameObject* CreateCapsule() {
    GameObject* capsule = GameObject::Create("Capsule");
    auto* filter = capsule->AddComponent<MeshFilter>();
    const auto mesh = PrimitiveFactory::BuildCapsule();
    filter->SetSharedMesh(mesh.get());
    // Called for its effect: the filter makes its own copy while the local mesh is still alive.
    filter->mesh();
    PrimitiveFactory::OwnMaterial(*capsule->AddComponent<MeshRenderer>(), "lit-fog");
    // The collider's defaults (radius 0.5, height 2, y axis) already match the mesh.
    capsule->AddComponent<CapsuleCollider>();
    return capsule;
}

}  // namespace

GameObject* PrimitiveFactory::CreatePrimitive(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Capsule:
            return CreateCapsule();
    }
    return nullptr;
}

std::unique_ptr<Mesh> PrimitiveFactory::BuildCapsule() {
    // Rings from the top pole down: the upper cap's rings 0..8 (the last on the straight part's
    // top edge), then the lower cap's from its top edge (ring 9) to the bottom pole (ring 17).
    constexpr int kRings = 2 * kCapRings + 2;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    for (int ring = 0; ring < kRings; ++ring) {
        const bool upper = ring <= kCapRings;
        // Rings 8 and 9 both get step 8, a polar angle of 90 degrees, at y 0.5 and -0.5; the band
        // between them is the straight part.
        const int step = upper ? ring : ring - 1;
        const float polar = Mathf::PI * 0.5f * static_cast<float>(step) / kCapRings;
        const float offset = upper ? kHalfSide : -kHalfSide;
        for (int side = 0; side <= kSides; ++side) {
            // The last side reuses angle 0 exactly, so the seam's positions coincide while u is 1
            // instead of 0.
            const float around =
                side == kSides ? 0.0f : 2.0f * Mathf::PI * static_cast<float>(side) / kSides;
            const Vector3 normal(Mathf::Sin(polar) * Mathf::Cos(around), Mathf::Cos(polar),
                                 Mathf::Sin(polar) * Mathf::Sin(around));
            vertices.push_back(normal * kRadius + Vector3(0, offset, 0));
            normals.push_back(normal);
            uv.emplace_back(static_cast<float>(side) / kSides,
                            1.0f - static_cast<float>(ring) / (kRings - 1));
        }
    }
    std::vector<int> triangles;
    for (int ring = 0; ring + 1 < kRings; ++ring) {
        for (int side = 0; side < kSides; ++side) {
            // Each ring has 25 vertices: ring 1, side 0 gives a = 25 and below = 50, so triangles
            // (25, 26, 51) and (25, 51, 50).
            const int a = ring * (kSides + 1) + side;
            const int below = a + kSides + 1;
            triangles.insert(triangles.end(), {a, a + 1, below + 1, a, below + 1, below});
        }
    }
    auto mesh = Mesh::Create("Capsule");
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateBounds();
    return mesh;
}

Mesh* PrimitiveFactory::OwnMesh(MeshFilter& filter, std::string name) {
    // The filter owns the copy it makes of a shared mesh; the empty original goes at once.
    const auto empty = Mesh::Create(std::move(name));
    filter.SetSharedMesh(empty.get());
    return filter.mesh();
}

Material* PrimitiveFactory::OwnMaterial(Renderer& renderer, std::string_view shader) {
    const auto material = Material::Create(shader);
    // The renderer keeps the material it had.
    if (!material) return nullptr;
    renderer.SetSharedMaterial(material.get());
    return renderer.material();
}

}  // namespace engine
