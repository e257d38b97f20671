#pragma once
// The built-in objects a tool can ask for by shape, each a new root object of the current scene
// with a mesh, a renderer lit by the scene's lights, and a collider of its shape:
//   Capsule: named "Capsule"; a MeshFilter with a capsule 2 high and 0.5 in radius along the y
//            axis, a MeshRenderer with its own white "lit-fog" material, and a CapsuleCollider.
// The object owns what it was given: the filter its mesh, the renderer its material.
//
// It sits with physics, the lowest folder of the engine that sees renderers and colliders both.
// OwnMesh and OwnMaterial give a filter or a renderer a new empty mesh or a new material of its
// own in the same way, for code that builds its meshes itself.

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class GameObject;
class MeshFilter;
class Renderer;

enum class PrimitiveType { Capsule };

struct PrimitiveFactory {
    static GameObject* CreatePrimitive(PrimitiveType type);

    // The capsule's mesh: 24 sides, 8 rings per cap, a seam of doubled vertices, wound clockwise
    // as seen from outside.
    static std::unique_ptr<Mesh> BuildCapsule();

    // A new empty mesh owned by the filter (its mesh(), freed with it); returns it.
    static Mesh* OwnMesh(MeshFilter& filter, std::string name);
    // A new material of the shader owned by the renderer in its first slot; null with an error
    // line for an unknown shader.
    static Material* OwnMaterial(Renderer& renderer, std::string_view shader);
};

}  // namespace engine
