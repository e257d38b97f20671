/*
 * Turns a run-time TypeKind into a C++ integer type through a single switch, so that the range
 * check and the store are each written once, as a template run with that type. The public
 * overloads pass on a signed or an unsigned 64-bit source. A kind that is not an integer fits no
 * value and stores nothing.
 */
#include "engine/reflect/Integers.h"

#include <cstddef>
#include <type_traits>
#include <utility>

namespace engine {

namespace {

// Calls `visit` with a default value of the C++ type of an integer kind.
template <typename Visit>
auto VisitIntegerKind(TypeKind kind, Visit&& visit) {
    switch (kind) {
        case TypeKind::Int8:
            return visit(std::int8_t{});
        case TypeKind::UInt8:
            return visit(std::uint8_t{});
        case TypeKind::Int16:
            return visit(std::int16_t{});
        case TypeKind::UInt16:
            return visit(std::uint16_t{});
        case TypeKind::Int32:
            return visit(std::int32_t{});
        case TypeKind::UInt32:
            return visit(std::uint32_t{});
        case TypeKind::Int64:
            return visit(std::int64_t{});
        case TypeKind::UInt64:
            return visit(std::uint64_t{});
        default:
            // The null pointer's type marks "not an integer"; both visitors test for it at compile
            // time.
            return visit(nullptr);
    }
}

template <typename Source>
bool Fits(TypeKind kind, Source value) {
    return VisitIntegerKind(kind, [value](auto target) {
        using Target = decltype(target);
        // std::in_range compares the numbers themselves across signedness: 200 fits UInt8 but not
        // Int8, and -1 does not fit UInt64.
        if constexpr (std::is_same_v<Target, std::nullptr_t>)
            return false;
        else
            return std::in_range<Target>(value);
    });
}

template <typename Source>
void Store(TypeKind kind, void* object, Source value) {
    VisitIntegerKind(kind, [object, value](auto target) {
        using Target = decltype(target);
        // The cast checks no range: 300 stored as UInt8 would become 44.
        if constexpr (!std::is_same_v<Target, std::nullptr_t>)
            *static_cast<Target*>(object) = static_cast<Target>(value);
    });
}

}  // namespace

bool FitsInteger(TypeKind kind, std::int64_t value) {
    return Fits(kind, value);
}
bool FitsInteger(TypeKind kind, std::uint64_t value) {
    return Fits(kind, value);
}
void StoreInteger(TypeKind kind, void* object, std::int64_t value) {
    Store(kind, object, value);
}
void StoreInteger(TypeKind kind, void* object, std::uint64_t value) {
    Store(kind, object, value);
}

}  // namespace engine
