/*
 * Stores a mesh's vertex lists and its triangle lists per sub-mesh, and checks new data before
 * letting it in. Vertices come first: the other vertex lists are measured against their count, and
 * triangle indices must name one of them. A refused list logs an error and leaves the mesh as it
 * was. Accepted triangles also refresh the bounds, whereas normals are computed only when
 * RecalculateNormals is called.
 */
#include "engine/render/Mesh.h"

#include "engine/log/Debug.h"

namespace engine {

std::unique_ptr<Mesh> Mesh::Create(std::string name) {
    return std::unique_ptr<Mesh>(new Mesh(std::move(name)));
}

// Copies the geometry and bounds but not the release function, so the new owner has to set its own
// before Destroy can work on the copy. With instanceName, "Cube" becomes "Cube Instance".
std::unique_ptr<Mesh> Mesh::CreateCopy(const Mesh& source, bool instanceName) {
    auto copy = Create(instanceName ? source.name() + " Instance" : source.name());
    copy->vertices_ = source.vertices_;
    copy->normals_ = source.normals_;
    copy->uv_ = source.uv_;
    copy->colors_ = source.colors_;
    copy->subMeshes_ = source.subMeshes_;
    copy->bounds_ = source.bounds_;
    return copy;
}

Mesh::Mesh(std::string name) : OwnedAsset(std::move(name)) {}

template <typename T>
bool Mesh::CheckLength(const std::vector<T>& list, const char* what) const {
    // An empty list passes at any vertex count; that is how a caller removes normals, texture
    // coordinates or colours.
    if (list.empty() || list.size() == vertices_.size()) return true;
    Debug::LogError("Mesh " + name() + ": " + std::to_string(list.size()) + " " + what + " for " +
                    std::to_string(vertices_.size()) + " vertices");
    return false;
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    // The new vertices go in before the comparison, so the lists are measured against the new
    // count. Going from 4 to 6 vertices drops 4 normals; replacing 4 by 4 keeps them. The bounds
    // stay unchanged here.
    vertices_ = std::move(vertices);
    const auto fit = [this](auto& list) {
        if (list.size() != vertices_.size()) list.clear();
    };
    fit(normals_);
    fit(uv_);
    fit(colors_);
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    if (CheckLength(normals, "normals")) normals_ = std::move(normals);
}

void Mesh::SetUV(std::vector<Vector2> uv) {
    if (CheckLength(uv, "texture coordinates")) uv_ = std::move(uv);
}

void Mesh::SetColors(std::vector<Color> colors) {
    if (CheckLength(colors, "colours")) colors_ = std::move(colors);
}

void Mesh::SetSubMeshCount(int count) {
    // Zero is refused too, so the mesh keeps at least one sub-mesh.
    if (count < 1) {
        Debug::LogError("Mesh " + name() + " needs at least one sub-mesh");
        return;
    }
    subMeshes_.resize(static_cast<std::size_t>(count));
}

std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    for (const auto& subMesh : subMeshes_) all.insert(all.end(), subMesh.begin(), subMesh.end());
    return all;
}

bool Mesh::CheckTriangles(const std::vector<int>& triangles) const {
    if (triangles.size() % 3 != 0) {
        Debug::LogError("Mesh " + name() + ": " + std::to_string(triangles.size()) +
                        " triangle indices are not whole triangles");
        return false;
    }
    // Tested against the current vertices, so vertices must be set before the triangles that use
    // them. With 4 vertices the valid indices are 0 to 3.
    for (int index : triangles) {
        if (index < 0 || index >= vertexCount()) {
            Debug::LogError("Mesh " + name() + ": triangle index " + std::to_string(index) +
                            " names no vertex");
            return false;
        }
    }
    return true;
}

void Mesh::SetTriangles(std::vector<int> triangles) {
    if (!CheckTriangles(triangles)) return;
    subMeshes_.assign(1, std::move(triangles));
    RecalculateBounds();
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
    // The result is a reference, so a bad index needs a list that outlives the call; this empty
    // one is shared by all meshes.
    static const std::vector<int> none;
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        Debug::LogError("Mesh " + name() + " has no sub-mesh " + std::to_string(subMesh));
        return none;
    }
    return subMeshes_[static_cast<std::size_t>(subMesh)];
}

void Mesh::SetTriangles(std::vector<int> triangles, int subMesh) {
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        Debug::LogError("Mesh " + name() + " has no sub-mesh " + std::to_string(subMesh));
        return;
    }
    if (!CheckTriangles(triangles)) return;
    subMeshes_[static_cast<std::size_t>(subMesh)] = std::move(triangles);
    RecalculateBounds();
}

void Mesh::RecalculateNormals() {
    // One sum per vertex across all sub-meshes, so shading runs smoothly over a border where two
    // sub-meshes share vertices.
    std::vector<Vector3> sums(vertices_.size(), Vector3::zero);
    for (const auto& subMesh : subMeshes_) {
        for (std::size_t i = 0; i + 2 < subMesh.size(); i += 3) {
            const auto a = static_cast<std::size_t>(subMesh[i]);
            const auto b = static_cast<std::size_t>(subMesh[i + 1]);
            const auto c = static_cast<std::size_t>(subMesh[i + 2]);
            // The cross product's length is twice the area: larger faces weigh more.
            const Vector3 face =
                Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
            sums[a] += face;
            sums[b] += face;
            sums[c] += face;
        }
    }
    // Normalizing waits until the sums are complete, or the weighting would be lost: faces of area
    // 2 and 0.5 add vectors of length 4 and 1.
    for (Vector3& normal : sums) normal = normal.normalized();
    normals_ = std::move(sums);
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starts at a real vertex, since a default box could pull in the origin: vertices from x = 5
    // to 7 must give 5 to 7, not 0 to 7.
    Bounds box(vertices_.front(), Vector3::zero);
    for (const Vector3& vertex : vertices_) box.Encapsulate(vertex);
    bounds_ = box;
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    // One empty sub-mesh remains, the same state a new mesh starts in.
    subMeshes_.assign(1, {});
    bounds_ = Bounds();
}

}  // namespace engine
