/*
 * Gives each kind its display name. TypeInfoBuilder::Scalar uses it as a scalar's short name and
 * puts "System." before it for the full name, so float becomes "Single" and "System.Single". A
 * change to a scalar's text here therefore also changes the names of lists, arrays and maps built
 * from it.
 */
#include "engine/reflect/TypeKind.h"

namespace engine {

std::string_view KindName(TypeKind kind) {
    switch (kind) {
        // Scalars carry the names the game's design uses for them.
        case TypeKind::Bool:
            return "Boolean";
        case TypeKind::Int8:
            return "SByte";
        case TypeKind::UInt8:
            return "Byte";
        case TypeKind::Int16:
            return "Int16";
        case TypeKind::UInt16:
            return "UInt16";
        case TypeKind::Int32:
            return "Int32";
        case TypeKind::UInt32:
            return "UInt32";
        case TypeKind::Int64:
            return "Int64";
        case TypeKind::UInt64:
            return "UInt64";
        case TypeKind::Float:
            return "Single";
        case TypeKind::Double:
            return "Double";
        case TypeKind::String:
            return "String";
        // Shares its name with the plain string, so the two types have equal short and full names;
        // tell them apart by kind or by TypeInfo address.
        case TypeKind::OptionalString:
            return "String";
        case TypeKind::Enum:
            return "Enum";
        case TypeKind::List:
            return "List";
        case TypeKind::Array:
            return "Array";
        case TypeKind::Map:
            return "Map";
        case TypeKind::Struct:
            return "Struct";
        case TypeKind::Vector2:
            return "Vector2";
        case TypeKind::Vector3:
            return "Vector3";
        case TypeKind::Vector4:
            return "Vector4";
        case TypeKind::Vector2Int:
            return "Vector2Int";
        case TypeKind::Quaternion:
            return "Quaternion";
        case TypeKind::Color:
            return "Color";
        case TypeKind::Color32:
            return "Color32";
        case TypeKind::Rect:
            return "Rect";
        case TypeKind::Ref:
            return "Ref";
        case TypeKind::AssetRef:
            return "AssetRef";
    }
    // Reached only by a value outside the enumeration. The switch has no default, which lets the
    // compiler warn when a new kind lacks a name.
    return "Unknown";
}

}  // namespace engine
