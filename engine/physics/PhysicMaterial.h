#pragma once
// How a collider's surface behaves on contact: friction and bounciness, and how two touching
// materials combine them. The engine keeps these as data for colliders; it simulates no bodies.

#include <memory>
#include <string>

#include "engine/render/OwnedAsset.h"

namespace engine {

enum class PhysicMaterialCombine { Average, Minimum, Multiply, Maximum };

class PhysicMaterial final : public OwnedAsset {
public:
    static std::unique_ptr<PhysicMaterial> Create(std::string name);

    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0.0f;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

private:
    explicit PhysicMaterial(std::string name) : OwnedAsset(std::move(name)) {}
};

}  // namespace engine
