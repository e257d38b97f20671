/*
 * Builds the vertices and triangle indices for the simple, sliced and filled shapes, and fits a
 * rectangle to a sprite's aspect. Simple, Sliced and the straight fills are made of quads from
 * AddQuad; the radial fill is a triangle fan whose rim comes from EdgePoint. Positions and uvs are
 * appended together, so the two lists stay equally long. All functions depend only on their
 * arguments.
 */
#include "engine/ui/ImageGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

// The uv of a point of `rect`, mapped linearly onto `uv`.
Vector2 UvAt(Rect rect, Rect uv, Vector2 point) {
    // A rectangle without width or height maps to the low edge of the uv instead of dividing by
    // zero.
    const float u = rect.width != 0.0f ? (point.x - rect.x) / rect.width : 0.0f;
    const float v = rect.height != 0.0f ? (point.y - rect.y) / rect.height : 0.0f;
    return {uv.x + u * uv.width, uv.y + v * uv.height};
}

void AddQuad(ImageMesh& mesh, Rect at, Rect uv) {
    // Indices count from the vertices already in the mesh, so several quads can share it.
    const int first = static_cast<int>(mesh.positions.size());
    mesh.positions.insert(mesh.positions.end(), {{at.xMin(), at.yMin()},
                                                 {at.xMin(), at.yMax()},
                                                 {at.xMax(), at.yMax()},
                                                 {at.xMax(), at.yMin()}});
    mesh.uvs.insert(mesh.uvs.end(), {{uv.xMin(), uv.yMin()},
                                     {uv.xMin(), uv.yMax()},
                                     {uv.xMax(), uv.yMax()},
                                     {uv.xMax(), uv.yMin()}});
    // Corners run bottom left, top left, top right, bottom right; the two triangles share the
    // diagonal from first to first + 2.
    mesh.indices.insert(mesh.indices.end(),
                        {first, first + 1, first + 2, first + 2, first + 3, first});
}

// Where a ray from the rectangle's centre at `degrees` (0 = right, counter-clockwise) leaves it.
Vector2 EdgePoint(Rect rect, float degrees) {
    const Vector2 centre = rect.center();
    const float radians = degrees * Mathf::Deg2Rad;
    const float dx = std::cos(radians);
    const float dy = std::sin(radians);
    const float halfW = rect.width * 0.5f;
    const float halfH = rect.height * 0.5f;
    // The distance along the ray to the left or right side. The tolerance is needed because the
    // cosine of 270 degrees in floats is tiny but not exactly zero; such a ray never meets these
    // sides.
    const float tx = std::fabs(dx) > 1e-6f ? halfW / std::fabs(dx) : Mathf::Infinity;
    const float ty = std::fabs(dy) > 1e-6f ? halfH / std::fabs(dy) : Mathf::Infinity;
    // The nearer side is where the ray leaves. At 45 degrees in the unit square both distances are
    // about 0.707, which gives the corner (1, 1).
    const float t = Mathf::Min(tx, ty);
    return {centre.x + dx * t, centre.y + dy * t};
}

}  // namespace

ImageMesh ImageGeometry::Simple(Rect rect, Rect uv) {
    ImageMesh mesh;
    AddQuad(mesh, rect, uv);
    return mesh;
}

ImageMesh ImageGeometry::Sliced(Rect rect, Rect uv, Vector4 border, Vector4 uvBorder) {
    // Borders that do not fit shrink in proportion.
    const float across = border.x + border.z;
    const float up = border.y + border.w;
    // Borders of 30 and 10 in a width of 20 shrink by 0.5 to 15 and 5, meeting without overlap.
    const float shrinkX = across > rect.width && across > 0.0f ? rect.width / across : 1.0f;
    const float shrinkY = up > rect.height && up > 0.0f ? rect.height / up : 1.0f;
    const float xs[4] = {rect.xMin(), rect.xMin() + border.x * shrinkX,
                         rect.xMax() - border.z * shrinkX, rect.xMax()};
    const float ys[4] = {rect.yMin(), rect.yMin() + border.y * shrinkY,
                         rect.yMax() - border.w * shrinkY, rect.yMax()};
    // The uv cuts don't shrink with the borders, so a squeezed border still shows its whole strip
    // of the texture.
    const float us[4] = {uv.xMin(), uv.xMin() + uvBorder.x * uv.width,
                         uv.xMax() - uvBorder.z * uv.width, uv.xMax()};
    const float vs[4] = {uv.yMin(), uv.yMin() + uvBorder.y * uv.height,
                         uv.yMax() - uvBorder.w * uv.height, uv.yMax()};
    ImageMesh mesh;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect at = Rect::MinMaxRect(xs[column], ys[row], xs[column + 1], ys[row + 1]);
            // A zero border or a middle squeezed to nothing leaves cells without area, which are
            // dropped; with no borders at all only the centre quad remains.
            if (at.width <= 0.0f || at.height <= 0.0f) continue;
            AddQuad(mesh, at, Rect::MinMaxRect(us[column], vs[row], us[column + 1], vs[row + 1]));
        }
    }
    return mesh;
}

ImageMesh ImageGeometry::Filled(Rect rect, Rect uv, FillMethod method, float amount, int origin,
                                bool clockwise) {
    ImageMesh mesh;
    amount = Mathf::Clamp01(amount);
    if (amount <= 0.0f) return mesh;
    if (method == FillMethod::Horizontal || method == FillMethod::Vertical) {
        Rect shown = rect;
        if (method == FillMethod::Horizontal) {
            shown.width = rect.width * amount;
            // Filling from the far side moves the start: width 200 from x = 0 at amount 0.25 shows
            // 150 to 200.
            if (origin == 1) shown.x = rect.xMax() - shown.width;
        } else {
            shown.height = rect.height * amount;
            if (origin == 1) shown.y = rect.yMax() - shown.height;
        }
        // The uv is cut to the same part as the rectangle, so filling uncovers the picture instead
        // of squeezing it.
        const Vector2 uvMin = UvAt(rect, uv, shown.min());
        const Vector2 uvMax = UvAt(rect, uv, shown.max());
        AddQuad(mesh, shown, Rect::MinMaxRect(uvMin.x, uvMin.y, uvMax.x, uvMax.y));
        return mesh;
    }
    // Radial: a fan from the centre along the edge, through every corner the sweep passes. The
    // sweep is measured in the unit square, so that an eighth always reaches a corner.
    const Rect unit(0.0f, 0.0f, 1.0f, 1.0f);
    // Origins 0 to 3 start at 270, 360, 450 and 540 degrees: bottom, right, top, left. The double
    // remainder brings negative origins into range, so -1 counts as 3.
    const float start = 270.0f + 90.0f * static_cast<float>(((origin % 4) + 4) % 4);
    const float sweep = 360.0f * amount * (clockwise ? -1.0f : 1.0f);
    std::vector<Vector2> outline{EdgePoint(unit, start)};
    const float cornerAngles[4] = {45.0f, 135.0f, 225.0f, 315.0f};
    // The corners the sweep passes, by how far along it they lie.
    std::vector<float> passed;
    for (float corner : cornerAngles) {
        float along = clockwise ? start - corner : corner - start;
        // Wraps the distance into 0..360, since fmod keeps the sign: clockwise from 270, the
        // corner at 315 gives -45 and becomes 315.
        along = std::fmod(std::fmod(along, 360.0f) + 360.0f, 360.0f);
        // A corner exactly at the end is left out because the end point itself is added there, as
        // at amount 0.125 from the bottom.
        if (along > 0.0f && along < std::fabs(sweep)) passed.push_back(along);
    }
    // The corners are tested in counter-clockwise order, while the fan needs them in the order the
    // sweep meets them.
    std::sort(passed.begin(), passed.end());
    for (float along : passed)
        outline.push_back(EdgePoint(unit, start + (clockwise ? -along : along)));
    outline.push_back(EdgePoint(unit, start + sweep));

    // The centre goes in front as vertex 0, the point shared by every triangle. A clockwise
    // quarter from the bottom gives centre, (0.5, 0), (0, 0), (0, 0.5), hence two triangles.
    outline.insert(outline.begin(), unit.center());
    for (const Vector2& point : outline) {
        // Stretches the unit square onto the real rectangle, so in a wide one equal amounts don't
        // cover equal angles.
        const Vector2 at = rect.min() + Vector2::Scale(point, rect.size());
        mesh.positions.push_back(at);
        mesh.uvs.push_back(UvAt(rect, uv, at));
    }
    for (int i = 1; i + 1 < static_cast<int>(mesh.positions.size()); ++i) {
        mesh.indices.insert(mesh.indices.end(), {0, i, i + 1});
    }
    return mesh;
}

Rect ImageGeometry::PreserveAspect(Rect rect, Vector2 spriteSize, Vector2 pivot) {
    // Sizes that would make either ratio meaningless or divide by zero leave the rectangle as it
    // is.
    if (spriteSize.x <= 0.0f || spriteSize.y <= 0.0f || rect.height <= 0.0f) return rect;
    const float spriteRatio = spriteSize.x / spriteSize.y;
    const float rectRatio = rect.width / rect.height;
    if (spriteRatio > rectRatio) {
        const float height = rect.width / spriteRatio;
        // The pivot shares out the height left over: a 200 x 100 sprite in a 100 x 100 rectangle
        // becomes 50 high, and a pivot of 0.5 raises it by 25.
        rect.y += (rect.height - height) * pivot.y;
        rect.height = height;
    } else {
        const float width = rect.height * spriteRatio;
        rect.x += (rect.width - width) * pivot.x;
        rect.width = width;
    }
    return rect;
}

}  // namespace engine
