#pragma once
// How references read from content files find their objects (the JSON forms are in
// assets/README.md):
//   asset reference field (a Ref to an asset class)   "Sprites/sword": the asset at that path
//   Ref to a scene object or component   {"ref": 4}: the object or component with that local id
//                                        in the same file
//                                        {"asset": "Prefab/Hit"}: the template at that path
// A Ref to a component type that is given an object (by id or as a template) takes that
// object's first component of the Ref's type; a Ref<Transform> given an object takes its
// Transform.

#include <cstdint>
#include <unordered_map>

#include "engine/reflect/JsonReader.h"

namespace engine {

class Object;

using LocalIds = std::unordered_map<std::int64_t, Object*>;

struct AssetReferences {
    // Reading options whose hooks resolve references as above; without `localIds` a {"ref": id}
    // names nothing. The options do not log: callers say where the fault was.
    static JsonReadOptions ReadOptions(const LocalIds* localIds);
};

}  // namespace engine
