/*
 * Turns the filter's mesh into draw items, one for each sub-mesh that has a material and at least
 * one triangle facing the camera. Vertices are moved to world space once; each sub-mesh then has
 * its triangles culled and sorted, and the corners they use are gathered into a compact vertex
 * list. Nothing is kept between calls.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <array>

#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Corners are indices into the mesh's vertex lists; the distance is the view's distance to the
// triangle's centre and serves only as the sort key.
struct WorldTriangle {
    std::array<int, 3> corners;
    float distance;
};

// The triangles of one sub-mesh that face the camera, farthest first.
std::vector<WorldTriangle> VisibleTriangles(const std::vector<int>& triangles,
                                            const std::vector<Vector3>& world,
                                            const CameraView& view) {
    std::vector<WorldTriangle> visible;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vector3& a = world[static_cast<std::size_t>(triangles[i])];
        const Vector3& b = world[static_cast<std::size_t>(triangles[i + 1])];
        const Vector3& c = world[static_cast<std::size_t>(triangles[i + 2])];
        // Front faces wind clockwise as seen, so their cross product points at the viewer.
        const Vector3 facing = Vector3::Cross(b - a, c - a);
        const Vector3 center = (a + b + c) / 3.0f;
        // An orthographic camera looks along one direction everywhere; a perspective one sees each
        // triangle along its own line from the eye.
        const Vector3 sight = view.orthographic ? view.forward : center - view.position;
        // Sight runs away from the viewer, so a visible face gives a negative product. From the
        // origin, corners (0,0,5), (0,1,5), (1,0,5) give facing (0,0,-1) and a product of -5:
        // kept. Zero means edge-on or without area, and is dropped.
        if (Vector3::Dot(facing, sight) >= 0.0f) continue;
        visible.push_back(
            {{triangles[i], triangles[i + 1], triangles[i + 2]}, view.DistanceTo(center)});
    }
    // Stable, so triangles at equal distance keep the mesh's order.
    std::stable_sort(
        visible.begin(), visible.end(),
        [](const WorldTriangle& x, const WorldTriangle& y) { return x.distance > y.distance; });
    return visible;
}

}  // namespace

Bounds MeshRenderer::bounds() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->sharedMesh() : nullptr;
    if (!mesh) return {transform()->position(), Vector3::zero};
    return TransformBounds(transform()->localToWorldMatrix(), mesh->bounds());
}

void MeshRenderer::AppendDrawItems(const CameraView& view, std::vector<DrawItem>& out) const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->sharedMesh() : nullptr;
    // The material count must not be zero below, where materialCount() - 1 would wrap around.
    if (!mesh || mesh->vertexCount() == 0 || materialCount() == 0) return;

    const Matrix4x4 localToWorld = transform()->localToWorldMatrix();
    // The inverse transpose keeps normals at right angles to their surface under uneven scale.
    // Stretching x by 2 turns normal (1,1,0) into (0.5,1,0), still perpendicular to the stretched
    // edge (2,-1,0).
    const Matrix4x4 normalMatrix = localToWorld.inverse().transpose();
    std::vector<Vector3> world;
    world.reserve(mesh->vertices().size());
    for (const Vector3& vertex : mesh->vertices()) {
        world.push_back(localToWorld.MultiplyPoint3x4(vertex));
    }
    // Taken from the whole mesh, so every sub-mesh's item gets the same centre.
    const Vector3 center = TransformBounds(localToWorld, mesh->bounds()).center;

    for (int subMesh = 0; subMesh < mesh->subMeshCount(); ++subMesh) {
        // With three sub-meshes and two materials the slots are 0, 1, 1. An empty slot leaves its
        // sub-mesh undrawn.
        const Material* shading =
            SlotMaterial(std::min(static_cast<std::size_t>(subMesh), materialCount() - 1));
        if (!shading) continue;
        const std::vector<WorldTriangle> visible =
            VisibleTriangles(mesh->GetTriangles(subMesh), world, view);
        if (visible.empty()) continue;

        DrawItem item = StartItem(DrawKind::Mesh, view, center);
        item.texture = shading->mainTexture();
        item.litAndFogged = shading->shader() == "lit-fog";
        const Color tint = shading->color();
        // The triangles keep their draw order; a corner they share is one vertex, so a face of
        // two triangles stays a quad that the backend can fill as a rectangle.
        std::vector<int> vertexOf(world.size(), -1);
        for (const WorldTriangle& triangle : visible) {
            for (int corner : triangle.corners) {
                const auto index = static_cast<std::size_t>(corner);
                if (vertexOf[index] >= 0) {
                    item.indices.push_back(vertexOf[index]);
                    continue;
                }
                vertexOf[index] = static_cast<int>(item.vertices.size());
                item.indices.push_back(vertexOf[index]);
                const Color base = mesh->colors().empty() ? Color::white : mesh->colors()[index];
                const Vector2 uv = mesh->uv().empty() ? Vector2::zero : mesh->uv()[index];
                item.vertices.push_back({world[index], base * tint, uv});
                // Normals are added only for the lit shader, one per vertex pushed, so both lists
                // share the same indices.
                if (item.litAndFogged) {
                    const Vector3 normal =
                        mesh->normals().empty() ? Vector3::zero : mesh->normals()[index];
                    item.normals.push_back(normalMatrix.MultiplyVector(normal).normalized());
                }
            }
        }
        out.push_back(std::move(item));
    }
}

}  // namespace engine

CF_REFLECT(engine::MeshRenderer);
