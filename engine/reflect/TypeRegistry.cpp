#include "engine/reflect/TypeRegistry.h"

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/core/OrderedMap.h"
#include "engine/log/Debug.h"
#include "engine/reflect/TypeName.h"
#include "engine/reflect/TypeOf.h"

namespace engine {

namespace {

struct Registry {
    std::vector<std::unique_ptr<TypeInfo>> owned;
    std::unordered_map<std::type_index, TypeInfo*> byCppType;
    // The same, by the address of the type's std::type_info: hashing a type_index hashes the
    // type's mangled name and compares names, which made every per-object lookup (copies, field
    // views) cost more than the work it served. A type whose type_info has a second address (one
    // per shared library) is found by name once and then kept under that address too.
    mutable std::unordered_map<const std::type_info*, TypeInfo*> byTypeInfoAddress;
    std::vector<const TypeInfo*> named;
    std::unordered_map<std::string, const TypeInfo*, detail::TransparentStringHash, std::equal_to<>>
        byFullName;
    std::unordered_map<std::string, std::vector<const TypeInfo*>, detail::TransparentStringHash,
                       std::equal_to<>>
        byShortName;
};

// Never destroyed: static objects of other files may use types while the program ends.
Registry& TheRegistry() {
    static Registry* registry = new Registry;
    return *registry;
}

}  // namespace

TypeInfo& detail::AdoptType(TypeInfo&& type) {
    Registry& registry = TheRegistry();
    registry.owned.push_back(std::make_unique<TypeInfo>(std::move(type)));
    TypeInfo& adopted = *registry.owned.back();
    registry.byCppType.emplace(adopted.cppType(), &adopted);
    return adopted;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    const Registry& registry = TheRegistry();
    if (auto found = registry.byFullName.find(name); found != registry.byFullName.end())
        return found->second;
    if (auto found = registry.byShortName.find(name);
        found != registry.byShortName.end() && found->second.size() == 1) {
        return found->second.front();
    }
    return nullptr;
}

const TypeInfo* TypeRegistry::FindByCppType(const std::type_info& type) {
    const Registry& registry = TheRegistry();
    if (auto known = registry.byTypeInfoAddress.find(&type);
        known != registry.byTypeInfoAddress.end())
        return known->second;
    auto found = registry.byCppType.find(type);
    if (found == registry.byCppType.end()) return nullptr;
    registry.byTypeInfoAddress.emplace(&type, found->second);
    return found->second;
}

std::vector<const TypeInfo*> TypeRegistry::RegisteredTypes() {
    return TheRegistry().named;
}

bool TypeRegistry::Register(const TypeInfo& type) {
    return RegisterUnder(type, type.fullName());
}

bool TypeRegistry::RegisterNested(const TypeInfo& type, std::string_view outerQualifiedName) {
    return RegisterUnder(type, detail::DottedName(outerQualifiedName) + "+" + type.shortName());
}

bool TypeRegistry::RegisterUnder(const TypeInfo& type, const std::string& fullName) {
    Registry& registry = TheRegistry();
    if (auto found = registry.byFullName.find(fullName); found != registry.byFullName.end()) {
        if (found->second == &type) return true;
        Debug::LogError("Reflection: can't register type " + fullName +
                        ": another type is registered under that name");
        return false;
    }
    if (fullName != type.fullName()) {
        if (registry.byFullName.contains(type.fullName())) {
            Debug::LogError("Reflection: can't register type " + fullName +
                            ": it is registered as " + type.fullName());
            return false;
        }
        registry.byCppType.at(type.cppType())->fullName_ = fullName;
    }
    registry.byFullName.emplace(fullName, &type);
    registry.byShortName[type.shortName()].push_back(&type);
    registry.named.push_back(&type);
    return true;
}

}  // namespace engine
