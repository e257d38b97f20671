/*
 * Puts finished vertex lists on a fresh built-in capsule object, whose own mesh and collider are
 * replaced along the way; the lists are moved out of `parts`, not copied.
 */
#include "tools/content/meshes/CapsuleMesh.h"

#include <utility>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PrimitiveFactory.h"
#include "engine/render/MeshFilter.h"

using engine::GameObject;
using engine::Object;

GameObject* CapsuleMesh::Create(MeshParts parts, std::string meshName) {
    GameObject* object = engine::PrimitiveFactory::CreatePrimitive(engine::PrimitiveType::Capsule);
    Object::DestroyImmediate(object->GetComponent<engine::MeshFilter>());
    auto* filter = object->AddComponent<engine::MeshFilter>();
    engine::Mesh* mesh = engine::PrimitiveFactory::OwnMesh(*filter, std::move(meshName));
    mesh->SetVertices(std::move(parts.vertices));
    mesh->SetNormals(std::move(parts.normals));
    mesh->SetUV(std::move(parts.uvs));
    mesh->SetTriangles(std::move(parts.triangles));
    mesh->RecalculateBounds();
    Object::DestroyImmediate(object->GetComponent<engine::CapsuleCollider>());
    // Added last, when the filter already holds the filled mesh, so the mesh is complete by the
    // time the collider appears.
    object->AddComponent<engine::MeshCollider>();
    return object;
}
