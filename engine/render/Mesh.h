#pragma once
// Triangles in an object's own space: vertex positions with optional normals, texture
// coordinates and colours (each list empty or as long as the vertices), and triangle lists, one
// per sub-mesh, each drawn with the renderer's material of the same index.
//
// Setting vertices keeps the other lists only when they still match in length. Triangle lists
// whose length is not a multiple of three or that name a missing vertex are refused with an
// error line. Bounds follow RecalculateBounds, and triangles set through SetTriangles.

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/OwnedAsset.h"

namespace engine {

class Mesh final : public OwnedAsset {
public:
    static std::unique_ptr<Mesh> Create(std::string name = {});
    static std::unique_ptr<Mesh> CreateCopy(const Mesh& source, bool instanceName = false);

    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    const std::vector<Vector3>& vertices() const { return vertices_; }
    void SetVertices(std::vector<Vector3> vertices);
    const std::vector<Vector3>& normals() const { return normals_; }
    void SetNormals(std::vector<Vector3> normals);
    const std::vector<Vector2>& uv() const { return uv_; }
    void SetUV(std::vector<Vector2> uv);
    const std::vector<Color>& colors() const { return colors_; }
    void SetColors(std::vector<Color> colors);

    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    // Adds empty sub-meshes or drops the last ones.
    void SetSubMeshCount(int count);
    // Every sub-mesh's triangles, one after another.
    std::vector<int> triangles() const;
    // Replaces everything by one sub-mesh.
    void SetTriangles(std::vector<int> triangles);
    const std::vector<int>& GetTriangles(int subMesh) const;
    void SetTriangles(std::vector<int> triangles, int subMesh);

    // Each vertex's normal: the normalized sum of its triangles' face normals, weighted by area.
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& bounds() const { return bounds_; }
    void SetBounds(const Bounds& bounds) { bounds_ = bounds; }

    void Clear();

private:
    explicit Mesh(std::string name);
    template <typename T>
    bool CheckLength(const std::vector<T>& list, const char* what) const;
    bool CheckTriangles(const std::vector<int>& triangles) const;

    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<std::vector<int>> subMeshes_{{}};
    Bounds bounds_;
};

}  // namespace engine
