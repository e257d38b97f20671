#pragma once
// The base of definition objects: data assets of a described type (tuning objects, level maps),
// read from "<path>.json" by Resources::Load<T>. The file holds the object's field values by
// name, in the form of a template component's "fields" (assets/README.md); the object's name is
// the file's name.
//
//   class MapDesign : public engine::ScriptableObject {
//   public:
//       int sectionIndex = 0;
//       std::vector<MD_SubPages> pageList;
//       BOOST_DESCRIBE_CLASS(MapDesign, (engine::ScriptableObject), (sectionIndex, pageList), (),
//       ())
//   };
//   CF_REFLECT(MapDesign);   // in the .cpp
//
// Loaded definitions stay loaded (UnloadUnusedAssets keeps them, as it keeps templates), so
// that every later load sees the same object with its run-time changes. CreateInstance makes one
// at run time, which Destroy or UnloadUnusedAssets can free.

#include <boost/describe/class.hpp>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetKind.h"
#include "engine/reflect/TypeOf.h"

namespace engine {

class ScriptableObject : public Asset {
public:
    // A new object of type T with its default values, owned by Resources.
    template <typename T>
    static T* CreateInstance() {
        return static_cast<T*>(CreateInstance(TypeOf<T>()));
    }
    // The same for a type known at run time; null, with an error line, when the type is no
    // definition type that can be created without arguments.
    static ScriptableObject* CreateInstance(const TypeInfo& type);

    // Reads a definition file as `type` (Resources::DefinitionKind); null after one error line.
    static std::unique_ptr<Object> LoadFrom(const TypeInfo& type, const AssetFile& file);

protected:
    ScriptableObject() : Asset({}) {}

    BOOST_DESCRIBE_CLASS(ScriptableObject, (), (), (), ())
};

}  // namespace engine
