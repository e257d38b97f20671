#pragma once
// Flat rectangles with texture coordinates, laid out in an object's own xy plane and turned into
// draw-item triangles: the building blocks of sprites and sliced pictures (world and UI).

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector4.h"
#include "engine/render/DrawList.h"

namespace engine {

struct LocalQuad {
    float x0, y0, x1, y1;  // corners in local units
    float u0, v0, u1, v1;  // texture coordinates of those corners
};

struct QuadGeometry {
    // One quad over `area` showing the texture coordinates `uv` (x, y = min; width, height).
    static LocalQuad Simple(Rect area, Rect uv);
    // Nine quads: corners keep their size (`border` = left, bottom, right, top in local units,
    // shrunk evenly when the area is too small), edges and centre stretch. `uvBorder` is the
    // same border in texture coordinates.
    static std::vector<LocalQuad> Sliced(Rect area, Vector4 border, Rect uv, Vector4 uvBorder);
    // Keeps what lies below y = `top`, texture coordinates cut in proportion.
    static void ClipAbove(std::vector<LocalQuad>& quads, float top);
    // Mirrors x (and/or y) about the origin; the texture mirrors with the geometry.
    static void Flip(std::vector<LocalQuad>& quads, bool flipX, bool flipY);
    // Two triangles per quad into `item`, transformed by `localToWorld`.
    static void Append(const std::vector<LocalQuad>& quads, const Matrix4x4& localToWorld,
                       Color color, DrawItem& item);
};

}  // namespace engine
