#pragma once
// The run-time description of one C++ type: its kind, names, base type, factory, fields and the
// operations that the kind needs (list elements, map entries, enumeration names, references).
//
// A TypeInfo is built once, on first use, by TypeOf<T>() (TypeOf.h) and lives for the whole run;
// compare types by address. Types met only through a TypeInfo (a field's type, a list's element
// type) are resolved lazily through a function pointer, so a record may hold a list of itself.
//
// Objects are handled through untyped pointers to the exact type the TypeInfo describes; an
// ObjectView (ObjectView.h) pairs the two.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/reflect/TypeKind.h"

namespace engine {

class TypeInfo;
class Value;
struct ObjectView;
class Object;

using TypeInfoFn = const TypeInfo& (*)();

enum class FieldAccess : std::uint8_t { Public, Protected, Private };

// One described data member.
class FieldInfo {
public:
    std::string_view name() const { return name_; }
    const TypeInfo& type() const { return type_(); }
    // The class that declares the field (a base class for inherited fields).
    const TypeInfo& declaringType() const { return declaringType_(); }
    FieldAccess access() const { return access_; }
    bool isPublic() const { return access_ == FieldAccess::Public; }
    bool isStatic() const { return isStatic_; }

    // The field's storage in `owner`, an object of the declaring type or of a type derived from
    // it; for a static field the owner is ignored and may be empty. Null, with an error line,
    // when the owner is of another type.
    void* AddressIn(ObjectView owner) const;

    // A copy of the field's value; empty (with an error line) when the owner does not fit.
    Value GetValue(ObjectView owner) const;
    // Copies `value` into the field; false, with an error line, when the value is not of the
    // field's exact type or the owner does not fit.
    bool SetValue(ObjectView owner, const Value& value) const;

private:
    friend struct TypeInfoBuilder;

    std::string_view name_;
    TypeInfoFn type_ = nullptr;
    TypeInfoFn declaringType_ = nullptr;
    // Takes a pointer to the declaring type (ignored for static fields).
    void* (*address_)(void* owner) = nullptr;
    FieldAccess access_ = FieldAccess::Public;
    bool isStatic_ = false;
};

struct EnumEntry {
    std::string_view name;
    std::int64_t value;  // unsigned 64-bit values above INT64_MAX are kept as their bit pattern
};

// Elements of a list (resizable) or a fixed array.
//
// Elements are reached by address (`at`), except in a list of bool: std::vector<bool> packs its
// elements into bits that have no address, so `at` is null there and `getBool` / `setBool` read
// and write an element by value. Code that walks elements handles both (see ElementIsBit).
struct ListOps {
    TypeInfoFn element = nullptr;
    bool isFixedSize = false;
    std::size_t (*size)(const void* list) = nullptr;
    void (*resize)(void* list, std::size_t size) = nullptr;  // lists only
    void* (*at)(void* list, std::size_t index) = nullptr;
    bool (*getBool)(const void* list, std::size_t index) = nullptr;
    void (*setBool)(void* list, std::size_t index, bool value) = nullptr;

    bool ElementIsBit() const { return at == nullptr; }
};

// Entries of a string-keyed, insertion-ordered map.
struct MapOps {
    TypeInfoFn value = nullptr;
    std::size_t (*size)(const void* map) = nullptr;
    void (*clear)(void* map) = nullptr;
    // The value slot for `key`, appended as a default value when the key is new.
    void* (*insert)(void* map, std::string_view key) = nullptr;
    const std::string& (*keyAt)(const void* map, std::size_t position) = nullptr;
    void* (*valueAt)(void* map, std::size_t position) = nullptr;
};

// An engine::Ref<T>: read and write the referenced object.
struct RefOps {
    const std::type_info* target = nullptr;  // the T of Ref<T>
    Object* (*get)(const void* ref) = nullptr;
    // Whether `object` is a T (an empty Ref accepts null).
    bool (*accepts)(Object* object) = nullptr;
    // Points the Ref at `object`, which it accepts.
    void (*set)(void* ref, Object* object) = nullptr;
};

class TypeInfo {
public:
    TypeKind kind() const { return kind_; }
    // "Transform"; the full name is namespace-qualified with "." and has "+" before a nested
    // class ("engine.Transform", "Outer+Inner"). Types at global scope have full == short.
    const std::string& shortName() const { return shortName_; }
    const std::string& fullName() const { return fullName_; }
    const std::type_info& cppType() const { return *cppType_; }

    // The described base class, or null.
    const TypeInfo* base() const { return base_ ? &base_() : nullptr; }
    // This type or one derived from it is `other` ("is a").
    bool IsAssignableTo(const TypeInfo& other) const;
    // `object`, of this type, seen as its base class `target`; null when `target` is not this
    // type or one of its bases.
    void* UpcastTo(void* object, const TypeInfo& target) const;

    // Fields in order: the base class's first, then the type's own in the order of their
    // description (Boost.Describe lists public, then protected, then private members; the
    // extra-field fallback comes after those). Empty for kinds without fields.
    std::span<const FieldInfo> fields() const { return fields_; }
    // The last field of that name, so a field hides a base-class field of the same name.
    const FieldInfo* FindField(std::string_view name) const;

    // Lifetime operations on objects of this type. Null where the type does not allow them:
    // no factory without an accessible constructor without arguments, no copies of a type that
    // cannot be copied.
    bool CanCreate() const { return create_ != nullptr; }
    bool CanCopy() const { return clone_ != nullptr; }
    void* NewInstance() const {
        return create_ ? create_() : nullptr;
    }  // caller owns; see DeleteInstance
    void DeleteInstance(void* object) const { destroy_(object); }
    void* NewCopy(const void* object) const { return clone_ ? clone_(object) : nullptr; }
    void CopyAssign(void* target, const void* source) const { assign_(target, source); }
    // Gives an existing object the value a new one has.
    bool CanReset() const { return reset_ != nullptr; }
    void ResetToDefault(void* object) const { reset_(object); }

    // Puts an object right after a reader filled its fields one by one: a type whose fields
    // must agree with each other (a curve's keys sorted by time) declares a public
    //     void OnAfterDeserialize();
    // which the JSON reader calls once the object's fields are read. Nothing for other types.
    void AfterFieldsRead(void* object) const {
        if (afterRead_) afterRead_(object);
    }

    // Kind-specific operations; null for other kinds.
    const ListOps* list() const { return list_ ? &*list_ : nullptr; }
    const MapOps* map() const { return map_ ? &*map_ : nullptr; }
    const RefOps* ref() const { return ref_ ? &*ref_ : nullptr; }

    // Enumerations: the name table in declaration order, the kind of the underlying integer,
    // and the value of an enumeration object as a (sign-extended) 64-bit integer.
    std::span<const EnumEntry> enumEntries() const { return enumEntries_; }
    TypeKind enumUnderlyingKind() const { return enumUnderlying_; }
    std::int64_t GetEnumValue(const void* object) const { return enumGet_(object); }
    void SetEnumValue(void* object, std::int64_t value) const { enumSet_(object, value); }

    // The type std::vector<this type>, for making a list of a type known at run time; null for
    // lists themselves and for types without public copy and default construction.
    const TypeInfo* listType() const { return listType_ ? &listType_() : nullptr; }

private:
    friend struct TypeInfoBuilder;
    friend class TypeRegistry;

    TypeKind kind_ = TypeKind::Struct;
    std::string shortName_;
    std::string fullName_;
    const std::type_info* cppType_ = nullptr;

    TypeInfoFn base_ = nullptr;
    void* (*toBase_)(void* object) = nullptr;
    std::vector<FieldInfo> fields_;

    void* (*create_)() = nullptr;
    void (*destroy_)(void* object) = nullptr;
    void* (*clone_)(const void* object) = nullptr;
    void (*assign_)(void* target, const void* source) = nullptr;
    void (*reset_)(void* object) = nullptr;
    void (*afterRead_)(void* object) = nullptr;

    std::optional<ListOps> list_;
    std::optional<MapOps> map_;
    std::optional<RefOps> ref_;

    std::vector<EnumEntry> enumEntries_;
    TypeKind enumUnderlying_ = TypeKind::Int32;
    std::int64_t (*enumGet_)(const void* object) = nullptr;
    void (*enumSet_)(void* object, std::int64_t value) = nullptr;

    TypeInfoFn listType_ = nullptr;
};

}  // namespace engine
