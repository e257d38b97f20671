#pragma once
// A sphere of radius 1 from an icosahedron subdivided twice: 162 vertices, 320 triangles, every
// UV (0, 0), normals pointing out. Each pass splits every face (A, B, C) into (A, a, c),
// (B, b, a), (C, c, b), (a, b, c) with a, b, c the midpoints of AB, BC, CA pushed out onto the
// sphere; a midpoint is made once per edge (cached by the edge's two indices), so an edge shared
// by two faces yields one vertex. Create makes the object by the pattern of CapsuleMesh.h.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/math/Vector3.h"

struct IsoSphere {
    struct TriangleIndices {
        int v1;
        int v2;
        int v3;
        TriangleIndices(int v1, int v2, int v3) : v1(v1), v2(v2), v3(v3) {}
    };

    static void Create();

    // The index of the vertex half-way between p1 and p2, at `radius` from the origin: the
    // cached one for the edge (key: the smaller index shifted left 32 bits plus the larger), or
    // a new one appended to `vertices` and cached.
    static int getMiddlePoint(int p1, int p2, std::vector<engine::Vector3>& vertices,
                              std::unordered_map<std::int64_t, int>& cache, float radius);
};
