#pragma once
// The work of Object::Instantiate (Object.h describes what it copies and where the copy goes).

#include "engine/scene/Object.h"

namespace engine {

struct ObjectCloner {
    static Object* Instantiate(const Object* original, const InstancePlacement& placement);
};

}  // namespace engine
