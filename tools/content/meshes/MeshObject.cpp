/*
 * Sets up an empty object for a builder to fill; the name goes to the object first because the
 * mesh then takes it by move.
 */
#include "tools/content/meshes/MeshObject.h"

#include "engine/physics/PrimitiveFactory.h"
#include "engine/render/MeshFilter.h"

MeshObject MeshObject::Create(std::string objectName) {
    MeshObject made;
    made.object = engine::GameObject::Create(objectName);
    auto* filter = made.object->AddComponent<engine::MeshFilter>();
    made.mesh = engine::PrimitiveFactory::OwnMesh(*filter, std::move(objectName));
    made.renderer = made.object->AddComponent<engine::MeshRenderer>();
    return made;
}
