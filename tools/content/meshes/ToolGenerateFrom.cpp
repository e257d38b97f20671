/*
 * Builds flat grids and quads by filling local lists of positions, UVs and indices, then moving
 * them into the mesh of a new object from MeshObject::Create. Both builders number their vertices
 * row by row from the bottom left, and the triangle indices depend on that order. The object is
 * created only after the lists are complete, so a refused request leaves no object behind.
 */
#include "tools/content/meshes/ToolGenerateFrom.h"

#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "tools/content/meshes/MeshObject.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

GameObject* ToolGenerateFrom::CreateMesh_Tile(int _widthCount, int _heghtCount, float _wSize,
                                              float _hSize, bool /*_isUVRepeat*/) {
    // Checked before the divisions below, which would divide by zero for a count of 0.
    if (_widthCount < 1 || _heghtCount < 1) {
        engine::Debug::LogError("CreateMesh_Tile: counts must be at least 1 (width " +
                                std::to_string(_widthCount) + ", height " +
                                std::to_string(_heghtCount) + "); no mesh");
        return nullptr;
    }
    const int w = _widthCount;
    const int h = _heghtCount;
    const float cellWidth = _wSize / static_cast<float>(w);
    const float cellHeight = _hSize / static_cast<float>(h);
    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    // Both loops include their last value, as n cells need n + 1 lines of vertices: 2 × 1 cells
    // give 3 × 2 = 6 vertices.
    for (int i = 0; i <= h; ++i) {
        for (int j = 0; j <= w; ++j) {
            vertices.emplace_back(cellWidth * static_cast<float>(j) - _wSize / 2.0f,
                                  cellHeight * static_cast<float>(i) - _hSize / 2.0f, 0.0f);
            // UVs count whole cells rather than running from 0 to 1, so each cell covers one full
            // unit of the texture.
            uvs.emplace_back(static_cast<float>(j), static_cast<float>(i));
        }
    }
    std::vector<int> triangles;
    for (int i = 0; i < h; ++i) {
        for (int j = 0; j < w; ++j) {
            // c is the cell's lower left vertex and d the one above it, one row of w + 1 further
            // on. For w = 2, the cell i = 0, j = 1 has c = 1 and d = 4, giving triangles (1, 4, 2)
            // and (4, 5, 2).
            const int c = i * (w + 1) + j;
            const int d = c + w + 1;
            triangles.insert(triangles.end(), {c, d, c + 1, d, d + 1, c + 1});
        }
    }
    const MeshObject made = MeshObject::Create("Tile");
    // Taken before the move, since the normals need one entry per vertex.
    const std::size_t count = vertices.size();
    made.mesh->SetVertices(std::move(vertices));
    made.mesh->SetUV(std::move(uvs));
    made.mesh->SetNormals(std::vector<Vector3>(count, Vector3(0.0f, 0.0f, 2.0f * cellWidth)));
    made.mesh->SetTriangles(std::move(triangles));
    return made.object;
}

GameObject* ToolGenerateFrom::CreateQuad2DDirectionUp(float _wSize, float _hSize) {
    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    for (int row = 0; row <= 1; ++row) {
        for (int col = 0; col <= 1; ++col) {
            vertices.emplace_back(static_cast<float>(col) * _wSize - _wSize / 2.0f,
                                  static_cast<float>(row) * _hSize, 0.0f);
            uvs.emplace_back(static_cast<float>(col), static_cast<float>(row));
        }
    }
    const MeshObject made = MeshObject::Create("Quad");
    made.mesh->SetVertices(std::move(vertices));
    made.mesh->SetUV(std::move(uvs));
    made.mesh->SetNormals(std::vector<Vector3>(4, Vector3(0.0f, 0.0f, 2.0f * _wSize)));
    // Vertices 0 and 1 are the bottom edge, 2 and 3 the top; the triangles share the diagonal from
    // 1 to 2, wound as in the tile.
    made.mesh->SetTriangles({0, 2, 1, 2, 3, 1});
    return made.object;
}
