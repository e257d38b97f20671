/*
 * Builds flat quads in a local xy plane and writes them into a draw item. Simple or Sliced makes
 * the quads, ClipAbove and Flip change a list in place, and Append transforms the corners and adds
 * the triangles. No state is kept between calls. ClipAbove cuts at the heights the quads have at
 * that moment, so a vertical flip before it gives a different result from one after it.
 */
#include "engine/render/QuadGeometry.h"

#include <algorithm>
#include <utility>

namespace engine {

LocalQuad QuadGeometry::Simple(Rect area, Rect uv) {
    return {area.xMin(), area.yMin(), area.xMax(), area.yMax(),
            uv.xMin(),   uv.yMin(),   uv.xMax(),   uv.yMax()};
}

// Both borders are read as x left, y bottom, z right, w top: `border` in the area's units,
// `uvBorder` in those of `uv`.
std::vector<LocalQuad> QuadGeometry::Sliced(Rect area, Vector4 border, Rect uv, Vector4 uvBorder) {
    // Corners that would overlap share the room in proportion.
    const float horizontal = border.x + border.z;
    const float vertical = border.y + border.w;
    // Borders of 30 and 10 in a width of 20 shrink by 0.5 to 15 and 5, which leaves no middle
    // column. The uv borders are not shrunk, so a corner still shows its whole piece of the
    // texture, squeezed.
    const float shrinkX =
        horizontal > area.width && horizontal > 0.0f ? area.width / horizontal : 1.0f;
    const float shrinkY = vertical > area.height && vertical > 0.0f ? area.height / vertical : 1.0f;
    const float xs[4] = {area.xMin(), area.xMin() + border.x * shrinkX,
                         area.xMax() - border.z * shrinkX, area.xMax()};
    const float ys[4] = {area.yMin(), area.yMin() + border.y * shrinkY,
                         area.yMax() - border.w * shrinkY, area.yMax()};
    const float us[4] = {uv.xMin(), uv.xMin() + uvBorder.x, uv.xMax() - uvBorder.z, uv.xMax()};
    const float vs[4] = {uv.yMin(), uv.yMin() + uvBorder.y, uv.yMax() - uvBorder.w, uv.yMax()};
    std::vector<LocalQuad> quads;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Skips cells without extent, such as the sides of a zero border or a middle squeezed
            // away, so the result holds between zero and nine quads.
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
            quads.push_back({xs[column], ys[row], xs[column + 1], ys[row + 1], us[column], vs[row],
                             us[column + 1], vs[row + 1]});
        }
    }
    return quads;
}

void QuadGeometry::ClipAbove(std::vector<LocalQuad>& quads, float top) {
    std::vector<LocalQuad> kept;
    for (LocalQuad quad : quads) {
        const float low = std::min(quad.y0, quad.y1);
        const float high = std::max(quad.y0, quad.y1);
        // A quad that only touches the cut from above goes too.
        if (low >= top) continue;
        if (high > top) {
            // Move whichever corner is the upper one down to the cut.
            const float t = (top - quad.y0) / (quad.y1 - quad.y0);
            // With y from 0 to 10, v from 0 to 1 and top 4, t and v are both 0.4, so the texture
            // is cut, not squashed. The division is never by zero, since low < top < high here.
            const float v = quad.v0 + (quad.v1 - quad.v0) * t;
            if (quad.y1 > quad.y0) {
                quad.y1 = top;
                quad.v1 = v;
            } else {
                quad.y0 = top;
                quad.v0 = v;
            }
        }
        kept.push_back(quad);
    }
    quads = std::move(kept);
}

void QuadGeometry::Flip(std::vector<LocalQuad>& quads, bool flipX, bool flipY) {
    for (LocalQuad& quad : quads) {
        // Mirrors about the local origin, not the quad's centre: x from 1 to 3 becomes -1 to -3.
        // The uvs stay with their corners, and x0 can now exceed x1.
        if (flipX) {
            quad.x0 = -quad.x0;
            quad.x1 = -quad.x1;
        }
        if (flipY) {
            quad.y0 = -quad.y0;
            quad.y1 = -quad.y1;
        }
    }
}

void QuadGeometry::Append(const std::vector<LocalQuad>& quads, const Matrix4x4& localToWorld,
                          Color color, DrawItem& item) {
    // Each list grows once per call, not corner by corner.
    item.vertices.reserve(item.vertices.size() + 4 * quads.size());
    item.indices.reserve(item.indices.size() + 6 * quads.size());
    for (const LocalQuad& quad : quads) {
        // Counts from the vertices already in the item, so several calls can fill the same one.
        const int first = static_cast<int>(item.vertices.size());
        const auto corner = [&](float x, float y, float u, float v) {
            item.vertices.push_back({localToWorld.MultiplyPoint3x4({x, y, 0.0f}), color, {u, v}});
        };
        corner(quad.x0, quad.y0, quad.u0, quad.v0);
        corner(quad.x0, quad.y1, quad.u0, quad.v1);
        corner(quad.x1, quad.y1, quad.u1, quad.v1);
        corner(quad.x1, quad.y0, quad.u1, quad.v0);
        for (int offset : {0, 1, 2, 0, 2, 3}) item.indices.push_back(first + offset);
    }
}

}  // namespace engine
