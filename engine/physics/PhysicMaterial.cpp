/*
 * Creates named physic materials, each owned by the caller through a unique_ptr.
 */
#include "engine/physics/PhysicMaterial.h"

namespace engine {

std::unique_ptr<PhysicMaterial> PhysicMaterial::Create(std::string name) {
    return std::unique_ptr<PhysicMaterial>(new PhysicMaterial(std::move(name)));
}

}  // namespace engine
