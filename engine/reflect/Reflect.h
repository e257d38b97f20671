#pragma once
// Registering a type by name, and creating objects of a type known at run time.
//
// Every engine component, script class and record that is stored, loaded from a file, created
// by name or copied by field is described once, in its header, with Boost.Describe
// (BOOST_DESCRIBE_STRUCT after a struct, BOOST_DESCRIBE_CLASS inside a class, listing its one
// base class), and registered by name with one line in its .cpp, at global scope:
//
//     CF_REFLECT(engine::Transform)          // full name "engine.Transform"
//     CF_REFLECT(GameSave_Common)            // game types have no namespace: "GameSave_Common"
//     CF_REFLECT_NESTED(Outer, Inner)        // a nested class: "Outer+Inner"
//
// The line registers the type while the program starts; the layer libraries are linked whole, so
// it runs even when no code names the type. It also runs the type's RegistrationHook
// (RegistrationHook.h), through which a later folder learns what it needs of its own classes.
// Types never created by name (a field's struct type, say) need no CF_REFLECT: TypeOf<T>() knows
// them from the description alone.
//
// The pieces: TypeOf.h (what can be described, the fallback for classes with more than 52
// members), TypeInfo.h (names, base, factory, fields), Value.h (a field value of a type known at
// run time), Enums.h (name tables), JsonReader.h (filling objects from JSON), FieldCopy.h.

#include <memory>
#include <type_traits>

#include "engine/log/Debug.h"
#include "engine/reflect/RegistrationHook.h"
#include "engine/reflect/TypeOf.h"
#include "engine/reflect/TypeRegistry.h"

#define CF_REFLECT_CONCAT_(a, b) a##b
#define CF_REFLECT_CONCAT(a, b) CF_REFLECT_CONCAT_(a, b)

#define CF_REFLECT(Type)                                                           \
    [[maybe_unused]] static const bool CF_REFLECT_CONCAT(cfReflected_, __LINE__) = \
        ::engine::TypeRegistry::Register(::engine::TypeOf<Type>()) &&              \
        ::engine::RegistrationHook<Type>::Run()

#define CF_REFLECT_NESTED(Outer, Inner)                                                     \
    [[maybe_unused]] static const bool CF_REFLECT_CONCAT(cfReflected_, __LINE__) =          \
        ::engine::TypeRegistry::RegisterNested(::engine::TypeOf<Outer::Inner>(), #Outer) && \
        ::engine::RegistrationHook<Outer::Inner>::Run()

namespace engine {

// A new object of `type` (its constructor without arguments), owned as a Base. Null, with an
// error line, when the type has no such constructor or is not a Base.
template <typename Base>
std::unique_ptr<Base> CreateInstance(const TypeInfo& type) {
    const TypeInfo& base = TypeOf<Base>();
    if (!type.IsAssignableTo(base)) {
        Debug::LogError("Reflection: can't create " + type.fullName() + " as a " + base.fullName());
        return nullptr;
    }
    // Deleting through a Base pointer needs a virtual destructor unless the object is a Base.
    if (!std::has_virtual_destructor_v<Base> && &type != &base) {
        Debug::LogError("Reflection: can't own a " + type.fullName() + " as a " + base.fullName() +
                        ", which has no virtual destructor");
        return nullptr;
    }
    if (!type.CanCreate()) {
        Debug::LogError("Reflection: type " + type.fullName() +
                        " has no constructor without arguments");
        return nullptr;
    }
    return std::unique_ptr<Base>(static_cast<Base*>(type.UpcastTo(type.NewInstance(), base)));
}

}  // namespace engine
