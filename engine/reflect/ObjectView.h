#pragma once
// An object seen through its TypeInfo: an untyped pointer to an object of exactly `type`.

#include <type_traits>
#include <typeinfo>

#include "engine/reflect/TypeOf.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

struct ObjectView {
    const TypeInfo* type = nullptr;
    void* address = nullptr;

    bool empty() const { return address == nullptr; }

    // The view of `object` by its run-time type when that type is a reflected class derived
    // from T, else by T. (A derived class that TypeOf never saw is seen as T.)
    template <typename T>
    static ObjectView Of(T& object) {
        using Plain = std::remove_const_t<T>;
        Plain& plain = const_cast<Plain&>(object);
        if constexpr (std::is_polymorphic_v<Plain>) {
            const TypeInfo* runTimeType = TypeRegistry::FindByCppType(typeid(plain));
            if (runTimeType && runTimeType->IsAssignableTo(TypeOf<Plain>())) {
                return {runTimeType, dynamic_cast<void*>(&plain)};
            }
        }
        return {&TypeOf<Plain>(), &plain};
    }

    // The object as a T when its type is T or derived from it, else null.
    template <typename T>
    T* As() const {
        if (!type) return nullptr;
        return static_cast<T*>(type->UpcastTo(address, TypeOf<T>()));
    }
};

}  // namespace engine
