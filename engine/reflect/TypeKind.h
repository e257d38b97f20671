#pragma once
// The kinds of value the type registry knows. Every reflected C++ type has exactly one kind; the
// scalar kinds each stand for one C++ type (Int8 is std::int8_t, Float is float, ...).

#include <cstdint>
#include <string_view>

namespace engine {

enum class TypeKind : std::uint8_t {
    Bool,
    Int8,
    UInt8,
    Int16,
    UInt16,
    Int32,
    UInt32,
    Int64,
    UInt64,
    Float,
    Double,
    String,          // std::string; reads null as empty
    OptionalString,  // std::optional<std::string>; null and empty are different
    Enum,            // a described enumeration, with its name table
    List,            // std::vector<E>
    Array,           // std::array<E, N> or E[N]: a fixed number of elements
    Map,             // OrderedMap<std::string, V>
    Struct,          // a described class or struct: fields, base, factory
    // The math value types: described structs of their components, with a kind of their own so
    // that writers can give them their own form.
    Vector2,
    Vector3,
    Vector4,
    Vector2Int,
    Quaternion,
    Color,
    Color32,
    Rect,
    Ref,       // engine::Ref<T> to a scene object or component
    AssetRef,  // engine::Ref<T> to an asset, written as the asset's path
};

std::string_view KindName(TypeKind kind);

constexpr bool IsIntegerKind(TypeKind kind) {
    return kind >= TypeKind::Int8 && kind <= TypeKind::UInt64;
}
constexpr bool IsFloatingKind(TypeKind kind) {
    return kind == TypeKind::Float || kind == TypeKind::Double;
}
constexpr bool IsMathKind(TypeKind kind) {
    return kind >= TypeKind::Vector2 && kind <= TypeKind::Rect;
}
constexpr bool IsRefKind(TypeKind kind) {
    return kind == TypeKind::Ref || kind == TypeKind::AssetRef;
}

// A described struct or a math value: a value with fields.
constexpr bool HasFields(TypeKind kind) {
    return kind == TypeKind::Struct || IsMathKind(kind);
}

// Kinds that cannot hold "nothing": reading a null into one is an error. The others (texts,
// lists, maps, nested records, references) stand for references in the game's design and read a
// null as their empty value.
constexpr bool IsValueKind(TypeKind kind) {
    return kind == TypeKind::Bool || IsIntegerKind(kind) || IsFloatingKind(kind) ||
           kind == TypeKind::Enum || IsMathKind(kind);
}

}  // namespace engine
