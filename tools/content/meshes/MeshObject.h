#pragma once
// A new root object of the current scene with a mesh filter and a mesh renderer, the filter
// holding a new empty mesh of its own (freed with it), for the builders that fill a mesh on an
// object of their own rather than on the built-in capsule.

#include <string>

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

struct MeshObject {
    engine::GameObject* object = nullptr;
    engine::Mesh* mesh = nullptr;
    engine::MeshRenderer* renderer = nullptr;

    // The mesh is named after the object.
    static MeshObject Create(std::string objectName);
};
