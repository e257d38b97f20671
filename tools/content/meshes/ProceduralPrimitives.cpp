/*
 * Computes six basic shapes in code. Each method fills the lists of a MeshParts and hands them to
 * CapsuleMesh::Create, which makes the object. Vertices, normals and UVs run in parallel, one of
 * each per vertex, and the triangle indices are worked out from the order in which the vertices
 * were pushed, so changing that order means changing the index formulas too. Places where the
 * normal or the UV jumps, such as box edges and texture seams, hold several vertices at one point.
 */
#include "tools/content/meshes/ProceduralPrimitives.h"

#include <array>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "tools/content/meshes/CapsuleMesh.h"

using engine::GameObject;
using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

namespace {

// The angle of step `k` of `steps` around a full turn, radians; the last step is 0 again so
// that a closing seam lands exactly on the first.
float TurnAngle(int k, int steps) {
    if (k == steps) return 0.0f;
    // Casting first avoids an integer division, which would give 0 for every earlier step. Step 6
    // of 24 gives a quarter turn, about 1.571.
    return static_cast<float>(k) / static_cast<float>(steps) * 2.0f * Mathf::PI;
}

// Angle 0 lies on the x axis and a quarter turn on the z axis, so growing angles run from x
// towards z; the winding of the round shapes depends on this.
Vector3 OnCircle(float radius, float angle, float y) {
    return {radius * Mathf::Cos(angle), y, radius * Mathf::Sin(angle)};
}

}  // namespace

GameObject* ProceduralPrimitives::Plane() {
    MeshParts parts;
    for (int row = 0; row <= 1; ++row) {
        for (int col = 0; col <= 1; ++col) {
            // Vertex row * 2 + col, centred on the origin: 0 is (-0.5, 0, -0.5) and 3 is (0.5, 0,
            // 0.5).
            parts.vertices.emplace_back(static_cast<float>(col) - 0.5f, 0.0f,
                                        static_cast<float>(row) - 0.5f);
            parts.normals.push_back(Vector3::up);
            parts.uvs.emplace_back(static_cast<float>(col), static_cast<float>(row));
        }
    }
    // The index order sets the visible side. From vertex 2, the edges to 1 and 0 are (1, 0, -1)
    // and (0, 0, -1), whose cross product (0, 1, 0) agrees with the up normal.
    parts.triangles = {2, 1, 0, 2, 3, 1};
    return CapsuleMesh::Create(std::move(parts), "Plane");
}

GameObject* ProceduralPrimitives::Box() {
    // Corners 0 to 3 go round the bottom, and 4 to 7 lie straight above them in the same order.
    const std::array<Vector3, 8> p{Vector3(-0.5f, -0.5f, 0.5f), Vector3(0.5f, -0.5f, 0.5f),
                                   Vector3(0.5f, -0.5f, -0.5f), Vector3(-0.5f, -0.5f, -0.5f),
                                   Vector3(-0.5f, 0.5f, 0.5f),  Vector3(0.5f, 0.5f, 0.5f),
                                   Vector3(0.5f, 0.5f, -0.5f),  Vector3(-0.5f, 0.5f, -0.5f)};
    struct Face {
        std::array<int, 4> corners;
        Vector3 normal;
    };
    const std::array<Face, 6> faces{
        Face{{0, 1, 2, 3}, Vector3::down},    Face{{7, 4, 0, 3}, Vector3::left},
        Face{{4, 5, 1, 0}, Vector3::forward}, Face{{6, 7, 3, 2}, Vector3::back},
        Face{{5, 6, 2, 1}, Vector3::right},   Face{{7, 6, 5, 4}, Vector3::up}};
    MeshParts parts;
    // Every face gets four vertices of its own, 24 in all, because a corner shared by three faces
    // needs three different normals.
    for (const Face& face : faces) {
        // Taken before the pushes, so it is the index of the face's first corner: 0, 4, 8 and so
        // on.
        const int b = static_cast<int>(parts.vertices.size());
        for (int corner : face.corners) {
            parts.vertices.push_back(p[static_cast<std::size_t>(corner)]);
            parts.normals.push_back(face.normal);
        }
        // These follow the order of `corners`, so every face shows the whole texture once.
        parts.uvs.insert(parts.uvs.end(), {{1, 1}, {0, 1}, {0, 0}, {1, 0}});
        parts.triangles.insert(parts.triangles.end(), {b + 3, b + 1, b, b + 3, b + 2, b + 1});
    }
    return CapsuleMesh::Create(std::move(parts), "Box");
}

GameObject* ProceduralPrimitives::Cone() {
    constexpr int kSides = 18;
    constexpr float kBottom = 0.25f;
    constexpr float kTop = 0.05f;
    MeshParts parts;
    // Adds the 18 rim points of a cap, whose UVs map it to a disc around (0.5, 0.5). The UV
    // depends on direction alone, so the rim needs no repeated seam point. The centre is pushed
    // before each call, giving 0 and 1 to 18 for the bottom, 19 and 20 to 37 for the top.
    const auto capRim = [&parts](float radius, float y, Vector3 normal) {
        for (int k = 1; k <= kSides; ++k) {
            const float angle = static_cast<float>(k) / kSides * 2.0f * Mathf::PI;
            parts.vertices.push_back(OnCircle(radius, angle, y));
            parts.normals.push_back(normal);
            parts.uvs.emplace_back(0.5f * Mathf::Cos(angle) + 0.5f,
                                   0.5f * Mathf::Sin(angle) + 0.5f);
        }
    };
    parts.vertices.push_back(Vector3::zero);
    parts.normals.push_back(Vector3::down);
    parts.uvs.emplace_back(0.5f, 0.5f);
    capRim(kBottom, 0.0f, Vector3::down);
    parts.vertices.emplace_back(0.0f, 1.0f, 0.0f);
    parts.normals.push_back(Vector3::up);
    parts.uvs.emplace_back(0.5f, 0.5f);
    capRim(kTop, 1.0f, Vector3::up);
    // The side: pairs of a top and a bottom rim point from the angle 0 round, the last pair
    // (74, 75) repeating the first one's place with the far end of the texture.
    for (int s = 0; s <= kSides; ++s) {
        const int k = s == kSides ? 0 : s;
        const float angle = static_cast<float>(k) / kSides * 2.0f * Mathf::PI;
        // The side has its own copies of the rim points because its normals point outwards, level
        // with the ground, while the caps' point down and up.
        const Vector3 outward(Mathf::Cos(angle), 0.0f, Mathf::Sin(angle));
        // Taken from `s`, since `k` falls back to 0 at the seam: s = 9 gives 0.5 and s = 18 gives
        // 1, so the last face does not run the texture backwards.
        const float u = s == kSides ? 1.0f : static_cast<float>(s) / kSides;
        parts.vertices.push_back(OnCircle(kTop, angle, 1.0f));
        parts.vertices.push_back(OnCircle(kBottom, angle, 0.0f));
        parts.normals.insert(parts.normals.end(), {outward, outward});
        parts.uvs.insert(parts.uvs.end(), {{u, 1.0f}, {u, 0.0f}});
    }
    std::vector<int>& t = parts.triangles;
    // A fan around centre 0; the wedge from 18 back to 1 is added separately because k + 1 would
    // leave the rim.
    for (int k = 1; k < kSides; ++k) t.insert(t.end(), {0, k, k + 1});
    t.insert(t.end(), {0, kSides, 1});
    // The top fan around 19 runs the other way so that it faces up: k = 20 gives 21, 20, 19, and
    // 20, 37, 19 closes the ring.
    for (int k = 19; k <= 36; ++k) t.insert(t.end(), {k + 1, k, 19});
    t.insert(t.end(), {20, 37, 19});
    for (int s = 0; s < kSides; ++s) {
        // Side pairs start at 38, top point first. For s = 0 the triangles are 40, 39, 38 and 40,
        // 41, 39; for s = 17 they reach the seam pair 74, 75.
        const int f = 38 + 2 * s;
        t.insert(t.end(), {f + 2, f + 1, f, f + 2, f + 3, f + 1});
    }
    return CapsuleMesh::Create(std::move(parts), "Cone");
}

GameObject* ProceduralPrimitives::Tube() {
    constexpr int kSides = 24;
    constexpr float kInner = 0.425f;
    constexpr float kOuter = 0.575f;
    MeshParts parts;
    // One group of 25 pairs round the tube, each pair's first and second point at their radius
    // and height. A cap's normal is `normal` itself; a wall's is the outward direction scaled by
    // it (one for the outer wall, minus one for the inner).
    const auto group = [&parts](float firstRadius, float firstY, float secondRadius, float secondY,
                                Vector3 normalSign, bool wall) {
        for (int k = 0; k <= kSides; ++k) {
            const float angle = TurnAngle(k, kSides);
            const float share = static_cast<float>(k) / kSides;
            parts.vertices.push_back(OnCircle(firstRadius, angle, firstY));
            parts.vertices.push_back(OnCircle(secondRadius, angle, secondY));
            const Vector3 normal =
                wall ? Vector3::Scale(OnCircle(1.0f, angle, 0.0f), normalSign) : normalSign;
            parts.normals.insert(parts.normals.end(), {normal, normal});
            if (wall) {
                parts.uvs.insert(parts.uvs.end(), {{share, 0.0f}, {share, 1.0f}});
            } else {
                parts.uvs.insert(parts.uvs.end(), {{0.0f, share}, {1.0f, share}});
            }
        }
    };
    // The call order fixes the group numbers used below: bottom cap 0, top cap 1, outer wall 2,
    // inner wall 3.
    group(kInner, 0.0f, kOuter, 0.0f, Vector3::down, false);
    group(kInner, 1.0f, kOuter, 1.0f, Vector3::up, false);
    group(kOuter, 1.0f, kOuter, 0.0f, Vector3::one, true);
    group(kInner, 1.0f, kInner, 0.0f, Vector3::one * -1.0f, true);
    constexpr int kGroup = 2 * (kSides + 1);
    std::vector<int>& t = parts.triangles;
    for (int g = 0; g < 4; ++g) {
        // The bottom cap and the inner wall face the other way from the top and the outer wall.
        const bool reversed = g == 0 || g == 3;
        for (int s = 0; s < kSides; ++s) {
            // A group holds 50 vertices, so they start at 0, 50, 100 and 150. For g = 1 and s = 0,
            // f is 50 and the triangles are 50, 52, 53 and 50, 53, 51.
            const int f = g * kGroup + 2 * s;
            if (reversed) {
                t.insert(t.end(), {f + 3, f + 2, f, f + 1, f + 3, f});
            } else {
                t.insert(t.end(), {f, f + 2, f + 3, f, f + 3, f + 1});
            }
        }
    }
    return CapsuleMesh::Create(std::move(parts), "Tube");
}

GameObject* ProceduralPrimitives::Torus() {
    constexpr int kSegments = 24;
    constexpr int kSides = 18;
    constexpr float kTube = 0.3f;
    MeshParts parts;
    for (int seg = 0; seg <= kSegments; ++seg) {
        const float theta = TurnAngle(seg, kSegments);
        const Vector3 ring = OnCircle(1.0f, theta, 0.0f);
        // AngleAxis takes degrees, and a positive turn about up carries x towards negative z,
        // opposite to OnCircle; the minus sign makes the tube's cross-section follow the ring.
        const auto turn = engine::Quaternion::AngleAxis(-(theta * 57.29578f), Vector3::up);
        for (int side = 0; side <= kSides; ++side) {
            const float phi = TurnAngle(side, kSides);
            // phi = 0 is the top of the tube and a quarter turn its outer edge, 1.3 from the
            // centre.
            const Vector3 vertex =
                ring + turn * Vector3(kTube * Mathf::Sin(phi), kTube * Mathf::Cos(phi), 0.0f);
            parts.vertices.push_back(vertex);
            parts.normals.push_back((vertex - ring).normalized());
            parts.uvs.emplace_back(static_cast<float>(seg) / kSegments,
                                   static_cast<float>(side) / kSides);
        }
    }
    // Six index entries per vertex, as the builder has always had; the pairs fill the front.
    std::vector<int> triangles(parts.vertices.size() * 6, 0);
    // There are 25 * 19 = 475 vertices and so 2850 entries. The loops write 25 * 18 * 6 = 2700 of
    // them; the other 150 stay 0 and form triangles without area.
    std::size_t at = 0;
    for (int seg = 0; seg <= kSegments; ++seg) {
        for (int side = 0; side < kSides; ++side) {
            const int c = seg * (kSides + 1) + side;
            // Same side on the next ring: seg 2, side 3 gives c = 41 and n = 60. The last ring has
            // no next row, so it wraps to row 0 to stay within the vertices.
            const int n = seg < kSegments ? side + (kSides + 1) * (seg + 1) : side;
            if (at >= triangles.size() - 6) continue;
            const std::array<int, 6> pair{c, n, n + 1, c, n + 1, c + 1};
            for (int index : pair) triangles[at++] = index;
        }
    }
    parts.triangles = std::move(triangles);
    return CapsuleMesh::Create(std::move(parts), "Torus");
}

GameObject* ProceduralPrimitives::Sphere() {
    constexpr int kLongitudes = 24;
    constexpr int kLatitudes = 16;
    constexpr int kRow = kLongitudes + 1;
    MeshParts parts;
    parts.vertices.push_back(Vector3::up);
    parts.uvs.emplace_back(0.0f, 1.0f);
    for (int lat = 0; lat < kLatitudes; ++lat) {
        // Dividing by 17 keeps the 16 rows off the poles, which are single vertices of their own:
        // the rows run from 1/17 to 16/17 of the way down.
        const float alpha = Mathf::PI * static_cast<float>(lat + 1) / (kLatitudes + 1);
        for (int lon = 0; lon <= kLongitudes; ++lon) {
            const float beta = TurnAngle(lon, kLongitudes);
            parts.vertices.emplace_back(Mathf::Sin(alpha) * Mathf::Cos(beta), Mathf::Cos(alpha),
                                        Mathf::Sin(alpha) * Mathf::Sin(beta));
            parts.uvs.emplace_back(static_cast<float>(lon) / kLongitudes,
                                   1.0f - static_cast<float>(lat + 1) / (kLatitudes + 1));
        }
    }
    parts.vertices.push_back(Vector3::down);
    parts.uvs.emplace_back(0.0f, 0.0f);
    // The centre is the origin, so a vertex's direction is also its normal; one loop over all
    // vertices includes both poles.
    for (const Vector3& vertex : parts.vertices) parts.normals.push_back(vertex.normalized());

    // Two triangles per vertex in the list, as the builder has always had; the rest stay 0.
    const int last = static_cast<int>(parts.vertices.size()) - 1;
    std::vector<int> triangles;
    triangles.reserve(parts.vertices.size() * 6);
    // The north pole is 0 and the first row 1 to 25, so this fan runs from 2, 1, 0 to 25, 24, 0.
    for (int lon = 0; lon < kLongitudes; ++lon)
        triangles.insert(triangles.end(), {lon + 2, lon + 1, 0});
    for (int lat = 0; lat < kLatitudes - 1; ++lat) {
        for (int lon = 0; lon < kLongitudes; ++lon) {
            // The 1 skips the north pole. The first cell has c = 1 and n = 26, giving 1, 2, 27 and
            // 1, 27, 26.
            const int c = lon + lat * kRow + 1;
            const int n = c + kRow;
            triangles.insert(triangles.end(), {c, c + 1, n + 1, c, n + 1, n});
        }
    }
    // The south pole is 401 and the last row 376 to 400, walked backwards from its seam: 401, 399,
    // 400 first and 401, 376, 377 last.
    for (int lon = 0; lon < kLongitudes; ++lon) {
        triangles.insert(triangles.end(), {last, last - 2 - lon, last - 1 - lon});
    }
    // The loops give 72 + 2160 + 72 = 2304 entries; this pads them to 402 * 6 = 2412 with zeros.
    triangles.resize(parts.vertices.size() * 6);
    parts.triangles = std::move(triangles);
    return CapsuleMesh::Create(std::move(parts), "Sphere");
}
