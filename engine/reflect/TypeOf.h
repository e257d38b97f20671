/*
 * Turns a C++ type into a TypeInfo at compile time and run time together. TypeOf<T>() calls
 * TypeInfoBuilder::Build, which picks one builder function by the type's form; that function
 * starts from Begin, with the names and lifetime operations, and adds what its kind needs. The
 * finished object goes to AdoptType, and the reference it returns is kept in a static. Operations
 * are stored as plain function pointers that cast untyped addresses back to T, so callers must
 * pass objects of exactly that type. Links to other types are mostly stored as the address of
 * their TypeOf function, which allows cycles.
 */
#pragma once
// TypeOf<T>(): the TypeInfo of a C++ type, built on first use from what the type is.
//
// Supported types: bool, std::int8_t .. std::uint64_t, float, double, std::string,
// std::optional<std::string>, enumerations described with BOOST_DESCRIBE_ENUM, std::vector and
// std::array of supported types, OrderedMap<std::string, V>, the math value types, Ref<T>, and
// classes or structs described with BOOST_DESCRIBE_STRUCT / BOOST_DESCRIBE_CLASS (at most one base
// class, itself described). Any other type is a compile error naming it.
//
// Boost.Describe takes at most 52 members per class. A larger class describes the first ones with
// Boost.Describe and lists the others in a public static member function
//     static void DescribeMoreFields(engine::FieldListBuilder<ThisClass>& fields) {
//         CF_FIELD(fields, mExtra1);
//         CF_FIELD(fields, mExtra2);   // any number, private members too
//     }
// which the registry calls after the described members (a class may also list all its fields
// there and describe none with Boost.Describe).
//
// A class whose constructor without arguments is not public can still get a factory by declaring
// `friend class engine::ReflectAccess;`.

#include <array>
#include <boost/describe/bases.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <boost/describe/modifiers.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeName.h"
#include "engine/scene/Ref.h"

namespace engine {

// Declared early because the builder below takes the address of TypeOf for other types before its
// definition appears.
template <typename T>
const TypeInfo& TypeOf();

class TypeRegistry;

// Creation and deletion on behalf of the registry, so that a class can open a non-public
// constructor to reflection alone by befriending this class.
class ReflectAccess {
    // Everything here is private, so befriending this class opens a constructor to the builder and
    // to no other code.
    friend struct TypeInfoBuilder;

    // The expression is checked with this class's access rights, so a non-public constructor
    // counts when T has befriended ReflectAccess. It is false for an abstract class, which then
    // has no factory.
    template <typename T>
    static constexpr bool kCanCreate = requires {
        new T();
    };

    // The parentheses value-initialize: a new int is 0, and a plain struct without initializers
    // starts zeroed instead of indeterminate.
    template <typename T>
    static void* New() {
        return new T();
    }
    // The pointer must have come from an object of exactly T allocated with new, since the void
    // pointer carries no type to check.
    template <typename T>
    static void Delete(void* object) {
        delete static_cast<T*>(object);
    }
    // Assigns from a fresh temporary, so the object keeps its address and pointers to it stay
    // valid.
    template <typename T>
    static void Reset(void* object) {
        *static_cast<T*>(object) = T();
    }
};

// Collects the fields that a class lists itself (see DescribeMoreFields above).
template <typename T>
class FieldListBuilder {
public:
    using Owner = T;

    // `Member` is &T::field or, for a static field, &T::staticField. The name must be a string
    // literal (it is kept, not copied).
    template <auto Member>
    void Add(std::string_view name, FieldAccess access = FieldAccess::Public);

private:
    // Only the builder can make one of these. It refers to the vector of the TypeInfo under
    // construction, so it must not be kept after DescribeMoreFields returns.
    friend struct TypeInfoBuilder;
    explicit FieldListBuilder(std::vector<FieldInfo>& fields) : fields_(fields) {}
    std::vector<FieldInfo>& fields_;
};

// The member pointer is formed where the macro is written, inside the class's own function, which
// is why private members work. CF_FIELD(fields, mExtra1) becomes
// Add<&ThisClass::mExtra1>("mExtra1"), and with no access argument the field is registered as
// public.
#define CF_FIELD(builder, member) \
    (builder).template Add<&std::remove_cvref_t<decltype(builder)>::Owner::member>(#member)

// The kind of a described struct: Struct, or the math value type's own kind.
template <typename T>
inline constexpr TypeKind kDescribedKind = TypeKind::Struct;
// These specializations change only the kind. The math types still go through Struct below, so
// their described components are listed as fields like those of other classes.
template <>
inline constexpr TypeKind kDescribedKind<Vector2> = TypeKind::Vector2;
template <>
inline constexpr TypeKind kDescribedKind<Vector3> = TypeKind::Vector3;
template <>
inline constexpr TypeKind kDescribedKind<Vector4> = TypeKind::Vector4;
template <>
inline constexpr TypeKind kDescribedKind<Vector2Int> = TypeKind::Vector2Int;
template <>
inline constexpr TypeKind kDescribedKind<Quaternion> = TypeKind::Quaternion;
template <>
inline constexpr TypeKind kDescribedKind<Color> = TypeKind::Color;
template <>
inline constexpr TypeKind kDescribedKind<Color32> = TypeKind::Color32;
template <>
inline constexpr TypeKind kDescribedKind<Rect> = TypeKind::Rect;

// An asset type (loaded by path, owned by the resource cache) says so with
// `static constexpr bool kIsAsset = true;`, normally once in the asset base class. A Ref to one
// is an AssetRef, whose JSON form is the asset's path.
template <typename T>
concept AssetType = requires {
    requires T::kIsAsset;
};

namespace detail {

// Depends on T so that the static_assert in Build fires only when an unsupported type is really
// asked for, not when the template is parsed.
template <typename T>
inline constexpr bool kAlwaysFalse = false;

// Matches a vector with any allocator, std::vector<bool> included.
template <typename T>
struct IsStdVector : std::false_type {};
template <typename E, typename A>
struct IsStdVector<std::vector<E, A>> : std::true_type {};

template <typename T>
struct IsStdArray : std::false_type {};
template <typename E, std::size_t N>
struct IsStdArray<std::array<E, N>> : std::true_type {};

template <typename T>
struct IsRef : std::false_type {};
template <typename T>
struct IsRef<Ref<T>> : std::true_type {};

// An OrderedMap with another key type does not match and gets no map operations.
template <typename T>
struct IsStringMap : std::false_type {};
template <typename V>
struct IsStringMap<OrderedMap<std::string, V>> : std::true_type {};

// The function must take this class's own builder. One inherited from a base takes
// FieldListBuilder<Base>&, which does not match, so the base's extra fields are not listed a
// second time for the derived class.
template <typename T>
concept HasMoreFields = requires(FieldListBuilder<T>& builder) {
    T::DescribeMoreFields(builder);
};

template <typename T>
concept Described = boost::describe::has_describe_members<T>::value || HasMoreFields<T>;

// Takes the field type out of a member pointer: int C::* gives int. The primary template is left
// undefined, so any other argument fails to compile.
template <typename MemberPointer>
struct MemberPointerTraits;
template <typename C, typename F>
struct MemberPointerTraits<F C::*> {
    using Field = F;
};

// The scalar kind of each exact C++ type; other types have none.
template <typename T>
constexpr std::optional<TypeKind> ScalarKind() {
    // Types are compared exactly, not by size: where std::int64_t is long, a long long field has
    // no scalar kind. The empty result at the end makes Build go on to its other tests.
    if constexpr (std::is_same_v<T, bool>)
        return TypeKind::Bool;
    else if constexpr (std::is_same_v<T, std::int8_t>)
        return TypeKind::Int8;
    else if constexpr (std::is_same_v<T, std::uint8_t>)
        return TypeKind::UInt8;
    else if constexpr (std::is_same_v<T, std::int16_t>)
        return TypeKind::Int16;
    else if constexpr (std::is_same_v<T, std::uint16_t>)
        return TypeKind::UInt16;
    else if constexpr (std::is_same_v<T, std::int32_t>)
        return TypeKind::Int32;
    else if constexpr (std::is_same_v<T, std::uint32_t>)
        return TypeKind::UInt32;
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return TypeKind::Int64;
    else if constexpr (std::is_same_v<T, std::uint64_t>)
        return TypeKind::UInt64;
    else if constexpr (std::is_same_v<T, float>)
        return TypeKind::Float;
    else if constexpr (std::is_same_v<T, double>)
        return TypeKind::Double;
    else if constexpr (std::is_same_v<T, std::string>)
        return TypeKind::String;
    else if constexpr (std::is_same_v<T, std::optional<std::string>>)
        return TypeKind::OptionalString;
    else
        return std::nullopt;
}

// An enumeration's underlying integer kind, by size and sign (so `char` and `long long` work).
template <typename U>
constexpr TypeKind IntegerKindBySize() {
    // An enumeration over bool is unsigned and one byte wide, so it comes out as UInt8.
    constexpr bool isSigned = std::is_signed_v<U>;
    if constexpr (sizeof(U) == 1)
        return isSigned ? TypeKind::Int8 : TypeKind::UInt8;
    else if constexpr (sizeof(U) == 2)
        return isSigned ? TypeKind::Int16 : TypeKind::UInt16;
    else if constexpr (sizeof(U) == 4)
        return isSigned ? TypeKind::Int32 : TypeKind::UInt32;
    else
        return isSigned ? TypeKind::Int64 : TypeKind::UInt64;
}

}  // namespace detail

// Fills TypeInfo objects; used by TypeOf<T>() only.
struct TypeInfoBuilder {
    // The first matching test wins, and only its builder is instantiated for T. Library templates
    // and Ref are tested before Described, so they get their own operations even if a description
    // exists for them.
    template <typename T>
    static TypeInfo Build() {
        if constexpr (detail::ScalarKind<T>().has_value())
            return Scalar<T>(*detail::ScalarKind<T>());
        else if constexpr (std::is_enum_v<T>)
            return Enum<T>();
        else if constexpr (detail::IsStdVector<T>::value)
            return List<T>();
        else if constexpr (detail::IsStdArray<T>::value)
            return Array<T>();
        else if constexpr (detail::IsStringMap<T>::value)
            return Map<T>();
        else if constexpr (detail::IsRef<T>::value)
            return Reference<T>();
        else if constexpr (detail::Described<T>)
            return Struct<T>();
        else
            static_assert(detail::kAlwaysFalse<T>,
                          "This type has no reflection kind. Describe it with "
                          "BOOST_DESCRIBE_STRUCT / BOOST_DESCRIBE_CLASS / BOOST_DESCRIBE_ENUM.");
    }

    // The member pointer is a template argument, so the lambdas below need no capture and convert
    // to plain function pointers. A non-static member gives a real member pointer; a static one
    // gives an ordinary pointer, which selects the second branch.
    template <typename T, auto Member>
    static FieldInfo MakeField(std::string_view name, FieldAccess access) {
        FieldInfo field;
        field.name_ = name;
        field.access_ = access;
        field.declaringType_ = &TypeOf<T>;
        if constexpr (std::is_member_object_pointer_v<decltype(Member)>) {
            using F = typename detail::MemberPointerTraits<decltype(Member)>::Field;
            static_assert(!std::is_const_v<F> && std::is_copy_assignable_v<F>,
                          "A reflected field holds a copyable value.");
            // Stores the function without calling it. With a record that holds a list of itself, a
            // call here would enter the initialization of the same static again while it is still
            // running.
            field.type_ = &TypeOf<F>;
            field.address_ = [](void* owner) -> void* {
                // Expects the address of the declaring class T, not of a derived object;
                // FieldInfo::AddressIn does that conversion first.
                return &(static_cast<T*>(owner)->*Member);
            };
        } else {
            using F = std::remove_pointer_t<decltype(Member)>;
            static_assert(!std::is_const_v<F> && std::is_copy_assignable_v<F>,
                          "A reflected field holds a copyable value.");
            field.type_ = &TypeOf<F>;
            field.isStatic_ = true;
            field.address_ = [](void*) -> void* { return Member; };
        }
        return field;
    }

private:
    // Sets what all kinds share. Operations that T does not allow stay null, and CanCreate,
    // CanCopy and CanReset report this; deletion is set for every type, so T needs a destructor
    // that ReflectAccess can reach.
    template <typename T>
    static TypeInfo Begin(TypeKind kind, std::string shortName, std::string fullName) {
        TypeInfo info;
        info.kind_ = kind;
        info.shortName_ = std::move(shortName);
        info.fullName_ = std::move(fullName);
        info.cppType_ = &typeid(T);
        info.destroy_ = &ReflectAccess::Delete<T>;
        if constexpr (ReflectAccess::kCanCreate<T>) {
            info.create_ = &ReflectAccess::New<T>;
            if constexpr (std::is_move_assignable_v<T>) info.reset_ = &ReflectAccess::Reset<T>;
        }
        // The standard traits see public members only, unlike kCanCreate, so befriending
        // ReflectAccess does not make a non-public copy constructor usable.
        if constexpr (std::is_copy_constructible_v<T>) {
            info.clone_ = [](const void* object) -> void* {
                return new T(*static_cast<const T*>(object));
            };
        }
        if constexpr (std::is_copy_assignable_v<T>) {
            info.assign_ = [](void* target, const void* source) {
                *static_cast<T*>(target) = *static_cast<const T*>(source);
            };
        }
        // Vectors are left out to stop the compiler: naming TypeOf for a vector instantiates its
        // builder, which would name a vector of vectors, and so on without end. Default
        // construction is required because the list's resize creates elements.
        if constexpr (std::is_copy_constructible_v<T> && std::is_default_constructible_v<T> &&
                      !detail::IsStdVector<T>::value) {
            info.listType_ = &TypeOf<std::vector<T>>;
        }
        return info;
    }

    // For engine::Transform the short name is "Transform" and the full name "engine.Transform".
    template <typename T>
    static TypeInfo Begin(TypeKind kind) {
        constexpr std::string_view name = detail::CompilerTypeName<T>();
        return Begin<T>(kind, std::string(detail::LastNamePart(name)), detail::DottedName(name));
    }

    template <typename T>
    static TypeInfo Scalar(TypeKind kind) {
        std::string name(KindName(kind));
        return Begin<T>(kind, name, "System." + name);
    }

    template <typename E>
    static TypeInfo Enum() {
        static_assert(boost::describe::has_describe_enumerators<E>::value,
                      "Describe the enumeration with BOOST_DESCRIBE_ENUM.");
        using U = std::underlying_type_t<E>;
        // Enumeration objects are read and written through the underlying type U, which decides
        // how the 64-bit form is widened and cut.
        TypeInfo info = Begin<E>(TypeKind::Enum);
        info.enumUnderlying_ = detail::IntegerKindBySize<U>();
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto entry) {
            // Casting to U first keeps the sign right: -1 over std::int8_t stays -1, and 255 over
            // std::uint8_t stays 255.
            info.enumEntries_.push_back(
                {entry.name, static_cast<std::int64_t>(static_cast<U>(entry.value))});
        });
        info.enumGet_ = [](const void* object) {
            return static_cast<std::int64_t>(static_cast<U>(*static_cast<const E*>(object)));
        };
        // The value is cut to U's width and is not checked against the name table. Writing 300 to
        // an enumeration over std::uint8_t stores 44, so callers must check the range themselves.
        info.enumSet_ = [](void* object, std::int64_t value) {
            *static_cast<E*>(object) = static_cast<E>(static_cast<U>(value));
        };
        return info;
    }

    template <typename L>
    static TypeInfo List() {
        using E = typename L::value_type;
        // Here the element type is really built, because its names are part of the list's: a
        // vector of std::int32_t is "List<Int32>" and "List<System.Int32>". This does not loop for
        // a record holding a list of itself, since the record's field only stores a function
        // pointer.
        const TypeInfo& element = TypeOf<E>();
        TypeInfo info = Begin<L>(TypeKind::List, "List<" + element.shortName() + ">",
                                 "List<" + element.fullName() + ">");
        ListOps ops;
        ops.element = &TypeOf<E>;
        ops.size = [](const void* list) { return static_cast<const L*>(list)->size(); };
        ops.resize = [](void* list, std::size_t size) { static_cast<L*>(list)->resize(size); };
        if constexpr (std::is_same_v<E, bool>) {
            ops.getBool = [](const void* list, std::size_t index) -> bool {
                return (*static_cast<const L*>(list))[index];
            };
            ops.setBool = [](void* list, std::size_t index, bool value) {
                (*static_cast<L*>(list))[index] = value;
            };
        } else {
            // The index is not checked, so it must be below size. The address holds until the
            // vector reallocates, for example in a growing resize, so fetch it again after that.
            ops.at = [](void* list, std::size_t index) -> void* {
                return &(*static_cast<L*>(list))[index];
            };
        }
        info.list_ = ops;
        return info;
    }

    template <typename A>
    static TypeInfo Array() {
        using E = typename A::value_type;
        constexpr std::size_t size = std::tuple_size_v<A>;
        const TypeInfo& element = TypeOf<E>();
        // Four floats in a std::array are named "Single[4]" and "System.Single[4]", so arrays of
        // different lengths are different types with different names.
        std::string suffix = "[" + std::to_string(size) + "]";
        TypeInfo info =
            Begin<A>(TypeKind::Array, element.shortName() + suffix, element.fullName() + suffix);
        ListOps ops;
        ops.element = &TypeOf<E>;
        // The resize pointer stays null for arrays, so test isFixedSize before calling it.
        ops.isFixedSize = true;
        ops.size = [](const void*) { return size; };
        // Also set for an array of bool: std::array stores real bool objects with addresses, so
        // ElementIsBit is false there, unlike in a list of bool.
        ops.at = [](void* array, std::size_t index) -> void* {
            return &(*static_cast<A*>(array))[index];
        };
        info.list_ = ops;
        return info;
    }

    template <typename M>
    static TypeInfo Map() {
        using V = typename M::mapped_type;
        const TypeInfo& value = TypeOf<V>();
        // The key type is fixed, so its name is written out: a map to std::int32_t is
        // "Dictionary<String,Int32>".
        TypeInfo info = Begin<M>(TypeKind::Map, "Dictionary<String," + value.shortName() + ">",
                                 "Dictionary<System.String," + value.fullName() + ">");
        MapOps ops;
        ops.value = &TypeOf<V>;
        ops.size = [](const void* map) { return static_cast<const M*>(map)->size(); };
        ops.clear = [](void* map) { static_cast<M*>(map)->clear(); };
        // Uses the map's index operator, so an existing key gives its present slot. The key text
        // is copied into a std::string for the lookup.
        ops.insert = [](void* map, std::string_view key) -> void* {
            return &(*static_cast<M*>(map))[std::string(key)];
        };
        ops.keyAt = [](const void* map, std::size_t position) -> const std::string& {
            return static_cast<const M*>(map)->EntryAt(position).first;
        };
        ops.valueAt = [](void* map, std::size_t position) -> void* {
            return &static_cast<M*>(map)->EntryAt(position).second;
        };
        info.map_ = ops;
        return info;
    }

    // Finds T from what get() returns. T must be complete at this point and be Object or derive
    // from it: get converts T* to Object*, and the dynamic casts and the asset test look into the
    // class.
    template <typename R>
    static TypeInfo Reference() {
        using T = std::remove_pointer_t<decltype(std::declval<R>().get())>;
        constexpr std::string_view target = detail::CompilerTypeName<T>();
        TypeInfo info = Begin<R>(AssetType<T> ? TypeKind::AssetRef : TypeKind::Ref,
                                 "Ref<" + std::string(detail::LastNamePart(target)) + ">",
                                 "Ref<" + detail::DottedName(target) + ">");
        RefOps ops;
        ops.target = &typeid(T);
        ops.get = [](const void* ref) -> Object* { return static_cast<const R*>(ref)->get(); };
        ops.accepts = [](Object* object) { return !object || dynamic_cast<T*>(object) != nullptr; };
        // Call accepts first. An object that is not a T makes the cast give null, so the Ref would
        // be set from null with no error reported.
        ops.set = [](void* ref, Object* object) {
            *static_cast<R*>(ref) = R(dynamic_cast<T*>(object));
        };
        info.ref_ = ops;
        return info;
    }

    // Fields are added in a fixed order: inherited, described, described static, then the class's
    // own extra list. FindField searches from the back, so this order decides which of two equal
    // names is found.
    template <typename T>
    static TypeInfo Struct() {
        namespace bd = boost::describe;
        TypeInfo info = Begin<T>(kDescribedKind<T>);
        if constexpr (bd::has_describe_bases<T>::value) {
            using Bases = bd::describe_bases<T, bd::mod_any_access>;
            static_assert(boost::mp11::mp_size<Bases>::value <= 1,
                          "Reflection supports one base class.");
            if constexpr (boost::mp11::mp_size<Bases>::value == 1) {
                using B = typename boost::mp11::mp_front<Bases>::type;
                // The base is remembered as a function, and its conversion goes through T first,
                // because only a cast between the real classes can adjust the address.
                info.base_ = &TypeOf<B>;
                info.toBase_ = [](void* object) -> void* {
                    return static_cast<B*>(static_cast<T*>(object));
                };
                // Builds the base type now and copies its field records. The copies keep the base
                // as their declaring type and expect a base address, which is why AddressIn
                // converts the owner before using them.
                const std::span<const FieldInfo> inherited = TypeOf<B>().fields();
                info.fields_.assign(inherited.begin(), inherited.end());
            }
        }
        if constexpr (bd::has_describe_members<T>::value) {
            // Two queries are needed, since Boost.Describe returns static members only when
            // mod_static is given. Neither asks for inherited members, which were already copied
            // above.
            AddDescribedFields<T, bd::describe_members<T, bd::mod_any_access>>(info.fields_);
            AddDescribedFields<T, bd::describe_members<T, bd::mod_any_access | bd::mod_static>>(
                info.fields_);
        }
        if constexpr (detail::HasMoreFields<T>) {
            FieldListBuilder<T> builder(info.fields_);
            T::DescribeMoreFields(builder);
        }
        // A public OnAfterDeserialize inherited from a base also satisfies this test, so a derived
        // type runs the base's version unless it declares its own.
        if constexpr (requires(T & object) { object.OnAfterDeserialize(); }) {
            info.afterRead_ = [](void* object) { static_cast<T*>(object)->OnAfterDeserialize(); };
        }
        return info;
    }

    // Each descriptor carries its member pointer as a compile-time constant, which lets it be
    // passed to MakeField as a template argument.
    template <typename T, typename Descriptors>
    static void AddDescribedFields(std::vector<FieldInfo>& fields) {
        boost::mp11::mp_for_each<Descriptors>([&](auto descriptor) {
            using D = decltype(descriptor);
            fields.push_back(MakeField<T, D::pointer>(D::name, AccessOf(D::modifiers)));
        });
    }

    // The modifiers are bit flags; when neither the public nor the protected bit is set, the
    // member is private.
    static constexpr FieldAccess AccessOf(unsigned modifiers) {
        if (modifiers & boost::describe::mod_public) return FieldAccess::Public;
        if (modifiers & boost::describe::mod_protected) return FieldAccess::Protected;
        return FieldAccess::Private;
    }
};

// Defined down here because it needs the complete TypeInfoBuilder. T becomes the declaring type,
// so the member must be reachable from a T pointer.
template <typename T>
template <auto Member>
void FieldListBuilder<T>::Add(std::string_view name, FieldAccess access) {
    fields_.push_back(TypeInfoBuilder::MakeField<T, Member>(name, access));
}

namespace detail {
// Hands a newly built TypeInfo to the registry, which owns it for the run.
TypeInfo& AdoptType(TypeInfo&& type);
}  // namespace detail

// The static is initialized once even when several threads ask first together, and later calls
// just return the reference.
template <typename T>
const TypeInfo& TypeOf() {
    // A const or reference form would get a TypeInfo of its own, and comparing types by address
    // would then fail for what is the same type.
    static_assert(std::is_same_v<T, std::remove_cvref_t<T>>, "Ask TypeOf for the plain type.");
    static const TypeInfo& info = detail::AdoptType(TypeInfoBuilder::Build<T>());
    return info;
}

}  // namespace engine
