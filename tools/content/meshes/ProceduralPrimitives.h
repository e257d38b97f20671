#pragma once
// Builders of simple meshes for editor tooling, so that a developer can make or inspect
// geometry without a modelling tool. Each creates a new object in the current scene; nothing in
// the game calls them. Coordinates are in the object's own space, in engine units (forward +z,
// right +x, up +y); the sizes are fixed:
//
//   builder   shape                                                 vertices  triangles  indices
//   Plane     1 × 1 in the x-z plane, facing up                            4          2        6
//   Box       1 × 1 × 1 around the origin, 4 vertices per face            24         12       36
//   Cone      height 1, radius 0.25 at the bottom, 0.05 at the top,       76         73      219
//             18 sides (triangle (20, 19, 19) of the top cap has no area)
//   Tube      height 1, radii 0.425 and 0.575, 24 sides                  200        192      576
//   Torus     ring radius 1, tube radius 0.3, 24 × 18 segments           475        900     2850
//             (the last ring lies on the first: its 36 triangles have no area; the index list
//             is six per vertex long, and the 150 entries past the triangles are 0)
//   Sphere    radius 1, 24 longitudes, 16 latitude rings                 402        768     2412
//             (2304 entries used, the rest 0)
//
// These six follow the pattern of CapsuleMesh.h and return the object, named "Capsule".
// Sector and MySector make objects named "Sector" and "Shanxing" with the "Diffuse" material;
// Shanxing gives the points of a fan. Angles are in degrees where the name says so.

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"

struct ProceduralPrimitives {
    static engine::GameObject* Plane();
    static engine::GameObject* Box();
    static engine::GameObject* Cone();
    static engine::GameObject* Tube();
    static engine::GameObject* Torus();
    static engine::GameObject* Sphere();

    // A flat grid of unit cells in the x-z plane from (originX, originZ), two triangles of their
    // own vertices per cell (six vertices each), normals recalculated (+y), with a mesh collider.
    // Zero segments give an empty mesh.
    static void Sector(float originX, float originZ, int segmentsX, int segmentsZ);
    // A fan-shaped prism of `_angle` degrees each side of +z, `_length` long and `_height` high:
    // Shanxing(4, …) at the bottom and the top, 36 triangles in an index list of 156 (the rest
    // 0); its normals and bounds are not calculated.
    static void MySector(float _angle, float _length, float _height);
    // 2 × OneVec + 2 points at height _y: the centre, then the rim from +_angel degrees through
    // +z (point OneVec + 1) to −_angel, in steps of _angel ÷ OneVec, `_length` from the centre.
    static std::vector<engine::Vector3> Shanxing(int OneVec, float _angel, float _length, float _y);
};
