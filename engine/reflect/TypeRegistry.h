#pragma once
// The registry of reflected types: every TypeInfo that TypeOf<T>() built (found by C++ type), and
// the types registered by name with CF_REFLECT (Reflect.h), found by name for creation from
// content files and saves.
//
// Registration by name happens while the program starts (static initialisation of the .cpp that
// holds the CF_REFLECT line). Every layer library is linked whole (cmake/Layers.cmake), so such a
// .cpp is never dropped by the linker even when no code refers to the type by its C++ name.

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/reflect/TypeInfo.h"

namespace engine {

class TypeRegistry {
public:
    // By full name ("engine.Transform"); failing that, by short name when exactly one registered
    // type has it. Null, without a log line, when nothing matches (callers say what they wanted).
    static const TypeInfo* Find(std::string_view name);
    // The TypeInfo built for a C++ type, or null when TypeOf was never asked for it.
    static const TypeInfo* FindByCppType(const std::type_info& type);
    // Types registered by name, in registration order.
    static std::vector<const TypeInfo*> RegisteredTypes();

    // Makes `type` findable by name. Registering the same type again does nothing; another type
    // with the same full name is refused with an error line. Returns whether the type is
    // registered under its name afterwards.
    static bool Register(const TypeInfo& type);
    // The same for a class nested in `outerQualifiedName` ("Outer" or "ns::Outer"): its full
    // name becomes "<outer dotted>+<short name>".
    static bool RegisterNested(const TypeInfo& type, std::string_view outerQualifiedName);

private:
    static bool RegisterUnder(const TypeInfo& type, const std::string& fullName);
};

}  // namespace engine
