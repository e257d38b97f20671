/*
 * Makes definition objects of a described type in two ways: with default values at run time, or
 * filled from a JSON file. Both build the object through engine::CreateInstance, so both first
 * turn away a type that has no constructor without arguments. A run-time object is handed to
 * Resources, while one read from a file goes back to the caller as a unique_ptr.
 */
#include "engine/assets/ScriptableObject.h"

#include "engine/assets/AssetReferences.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/reflect/Reflect.h"

namespace engine {

ScriptableObject* ScriptableObject::CreateInstance(const TypeInfo& type) {
    if (!type.IsAssignableTo(TypeOf<ScriptableObject>()) || !type.CanCreate()) {
        Debug::LogError("ScriptableObject::CreateInstance: " + type.fullName() +
                        " is not a definition type that can be created without arguments");
        return nullptr;
    }
    return static_cast<ScriptableObject*>(
        Resources::AddRuntimeAsset(engine::CreateInstance<ScriptableObject>(type)));
}

std::unique_ptr<Object> ScriptableObject::LoadFrom(const TypeInfo& type, const AssetFile& file) {
    if (!type.CanCreate()) {
        Debug::LogError("Resources: cannot read \"" + file.shownName() + "\": " + type.fullName() +
                        " has no constructor without arguments");
        return nullptr;
    }
    const auto json = file.ReadJson();
    if (!json) return nullptr;
    std::unique_ptr<ScriptableObject> object = engine::CreateInstance<ScriptableObject>(type);
    // The cast to void* gives the address of the whole object of `type`, which can differ from its
    // ScriptableObject part under multiple inheritance.
    const ObjectView view{&type, dynamic_cast<void*>(object.get())};
    JsonReadOptions options = AssetReferences::ReadOptions(nullptr);
    options.checkFirst = false;  // the object is dropped on any fault
    if (auto fault = FieldReader::ReadFields(view, *json, options)) {
        Debug::LogError("Resources: \"" + file.shownName() + "\": " + *fault);
        return nullptr;
    }
    object->SetName(file.name());
    return object;
}

}  // namespace engine
