#pragma once
// The general helpers that work through the type registry: creating an object of a type known
// at run time, member copies, copying same-named members, reading and writing a member by name,
// loose value conversion and enumeration names. The utilities' ToolCore derives from this, so
// both ToolCore:: and ToolCoreReflect:: reach these.
//
// Members are the fields the registry describes; C++ has no separate properties, so the
// property forms (rawGetProp, the "properties" MapperToModel copies) work on those same fields.
// Values that can be "nothing" are the optional texts and the references; copies meeting one
// that is empty log "copy obj is null" and leave it empty. Texts, lists and maps are values in
// C++ and are copied whole (their clone).

#include <any>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>

#include "engine/reflect/Enums.h"
#include "engine/reflect/ObjectView.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/Value.h"
#include "framework/core/ex/ExConversion.h"
#include "framework/core/reflect/ReflectedInstance.h"

struct ToolCoreReflect {
    // A new object of `type` through its constructor without arguments (non-public ones too,
    // for classes that befriend engine::ReflectAccess); empty, with the line "Reflection :Can,t
    // Find Constructor In " + the full name, when it has none.
    static ReflectedInstance CreateObjectByTypeNoParams(const engine::TypeInfo& type);
    // The same, owned as a Base (type must be Base or derived from it).
    template <typename Base>
    static std::unique_ptr<Base> CreateObjectByTypeNoParams(const engine::TypeInfo& type) {
        if (!type.CanCreate()) {
            LogNoConstructor(type);
            return nullptr;
        }
        return engine::CreateInstance<Base>(type);
    }

    // A deep member copy: value kinds are returned as they are; a record gets a new instance
    // whose public fields are copies of the source's (nested records copied the same way).
    static engine::Value CopyObject(const engine::Value& obj);
    // Copies `source`'s public fields, deeply, into `target` (of source's type or derived).
    static void CopyObject(engine::ObjectView source, engine::ObjectView target);
    template <typename T>
    static void CopyObject(const T& source, T& target) {
        CopyObject(engine::ObjectView::Of(source), engine::ObjectView::Of(target));
    }

    // A new object graph equal to `ldc`'s: every field, public or not, copied deeply through the
    // registry. Empty, with an error line, when a type on the way cannot be created.
    static engine::Value DeepClone(const engine::Value& ldc);

    // Copies the public fields of `_resource` onto the same-named fields of the same type of
    // `_target`, except "Error" and "Item"; empty values only with isContainsNull, texts that
    // are empty or white space only with isContainsEmpty.
    static void MapperToModel(engine::ObjectView _target, engine::ObjectView _resource,
                              bool isContainsNull, bool isContainsEmpty);

    // The field named `fieldName` declared on obj's type or the nearest base that declares one,
    // public or not. Empty when there is none; the setters then do nothing.
    static engine::Value rawGetField(engine::ObjectView obj, std::string_view fieldName);
    static void rawSetField(engine::ObjectView obj, std::string_view fieldName,
                            const engine::Value& val);
    static engine::Value rawGetProp(engine::ObjectView obj, std::string_view propName);
    static void rawSetProp(engine::ObjectView obj, std::string_view propName,
                           const engine::Value& val);

    // rawVal as a T: defVal when rawVal is empty; a value of a basic kind (a boolean, a number,
    // a text) converted to T (ExConversion), defVal when that fails; any other value as it is
    // when it is a T, else defVal.
    template <typename T>
    static T cast(const std::any& rawVal, const T& defVal) {
        if (!rawVal.has_value()) return defVal;
        if (ExConversion::Read(rawVal)) return ExConversion::To<T>(rawVal).value_or(defVal);
        if (const T* value = std::any_cast<T>(&rawVal)) return *value;
        return defVal;
    }

    // The member of E named `_name`, ASCII letter case ignored; nothing, with an error line,
    // for a name that is not a member. A type that is not an enumeration gives its empty value.
    template <typename E>
    static std::optional<E> StringToEnum(std::string_view _name) {
        if constexpr (!std::is_enum_v<E>) {
            return E{};
        } else {
            engine::EnumParseOptions options;
            options.ignoreCase = true;
            std::optional<E> value = engine::Enums::Parse<E>(_name, options);
            if (!value) LogNotEnumMember(engine::TypeOf<E>(), _name);
            return value;
        }
    }

private:
    static void LogNoConstructor(const engine::TypeInfo& type);
    static void LogNotEnumMember(const engine::TypeInfo& type, std::string_view name);
};
