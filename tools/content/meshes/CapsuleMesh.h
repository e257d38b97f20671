#pragma once
// How the builders of ProceduralPrimitives and IsoSphere make their object: the engine's
// built-in capsule is created (mesh filter, lit mesh renderer, capsule collider); its filter is
// destroyed at once and a new one added with a new empty mesh of its own; the mesh gets the
// vertices, normals, UVs and triangles in that order and its bounds are recalculated; the
// capsule collider is destroyed at once and a mesh collider over the new mesh added.

#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"

// The lists a builder fills, in the order they go into the mesh.
struct MeshParts {
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector3> normals;
    std::vector<engine::Vector2> uvs;
    std::vector<int> triangles;
};

struct CapsuleMesh {
    // The new object (named "Capsule", as the built-in object is); its mesh is named `meshName`.
    static engine::GameObject* Create(MeshParts parts, std::string meshName);
};
