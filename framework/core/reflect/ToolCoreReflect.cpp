/*
 * Copies, clones and edits values whose type is known only through its TypeInfo. Member copies and
 * deep clones both start from a default value of the type and fill it by recursion, but the first
 * visits public fields and the second visits non-public ones too. MapperToModel pairs fields of
 * two types by name, and the raw accessors look up a single field along the base chain. No state
 * is kept between calls; results travel in the returned Value or through the target view.
 */
#include "framework/core/reflect/ToolCoreReflect.h"

#include <string>

#include "framework/core/ex/Ex.h"

namespace {

using engine::FieldInfo;
using engine::ObjectView;
using engine::TypeInfo;
using engine::TypeKind;
using engine::Value;

// Values that stand for "nothing" in the design: a missing text, a reference to no object.
bool IsEmptyValue(const TypeInfo& type, const void* object) {
    if (type.kind() == TypeKind::OptionalString)
        return !static_cast<const std::optional<std::string>*>(object)->has_value();
    // A reference counts as empty when its handle leads to no object; other kinds, an empty list
    // included, are never "nothing".
    if (engine::IsRefKind(type.kind())) return type.ref()->get(object) == nullptr;
    return false;
}

// Kinds whose value is copied whole: texts, lists and maps (their own clone) and references
// (the handle, never the object).
bool CopiedWhole(TypeKind kind) {
    return kind == TypeKind::String || kind == TypeKind::OptionalString || kind == TypeKind::List ||
           kind == TypeKind::Array || kind == TypeKind::Map || engine::IsRefKind(kind);
}

// Declared ahead because it and CopyMemberValue call each other for nested records. The recursion
// ends because references are copied as handles and not followed.
void CopyPublicFields(const TypeInfo& type, ObjectView source, ObjectView target);

// The deep member copy of one value, written into `target` (of the same type).
void CopyMemberValue(const TypeInfo& type, const void* source, void* target) {
    if (IsEmptyValue(type, source)) {
        Ex::log("copy obj is null");
        // The target may already hold something, so it is reset and not skipped: a missing text
        // copied over "old" must not leave "old" behind.
        type.ResetToDefault(target);
        return;
    }
    if (engine::IsValueKind(type.kind()) || CopiedWhole(type.kind())) {
        type.CopyAssign(target, source);
        return;
    }
    // The view takes a non-const address, hence the cast; the source is only read.
    CopyPublicFields(type, {&type, const_cast<void*>(source)}, {&type, target});
}

void CopyPublicFields(const TypeInfo& type, ObjectView source, ObjectView target) {
    for (const FieldInfo& field : type.fields()) {
        // Skipped non-public fields keep what the target had, which in a fresh copy is their
        // default.
        if (!field.isPublic() || field.isStatic()) continue;
        CopyMemberValue(field.type(), field.AddressIn(source), field.AddressIn(target));
    }
}

// Copies every field of `source` into `target`, both of `type`; false when a type on the way
// cannot be created.
bool DeepCloneInto(const TypeInfo& type, const void* source, void* target) {
    if (engine::HasFields(type.kind())) {
        ObjectView from{&type, const_cast<void*>(source)};
        ObjectView to{&type, target};
        for (const FieldInfo& field : type.fields()) {
            // Static fields belong to the type and not to one object, so there is nothing to
            // clone.
            if (field.isStatic()) continue;
            if (!DeepCloneInto(field.type(), field.AddressIn(from), field.AddressIn(to)))
                return false;
        }
        return true;
    }
    if (const engine::ListOps* list = type.list()) {
        void* from = const_cast<void*>(source);
        const std::size_t size = list->size(from);
        // Elements are written by index, so the target needs its full length first: a source of 3
        // elements makes an empty target 3 long. A fixed-size array already has its length.
        if (!list->isFixedSize) list->resize(target, size);
        const TypeInfo& element = list->element();
        for (std::size_t i = 0; i < size; ++i) {
            // Packed booleans have no address of their own to recurse into, so they go through the
            // bit accessors.
            if (list->ElementIsBit()) {
                list->setBool(target, i, list->getBool(from, i));
            } else if (!DeepCloneInto(element, list->at(from, i), list->at(target, i))) {
                return false;
            }
        }
        return true;
    }
    if (const engine::MapOps* map = type.map()) {
        void* from = const_cast<void*>(source);
        // A default-made target may already hold entries of its own, which would otherwise survive
        // beside the source's.
        map->clear(target);
        const TypeInfo& value = map->value();
        for (std::size_t i = 0; i < map->size(from); ++i) {
            // The key goes in first, and the value is then cloned straight into the slot that
            // insert returns.
            void* slot = map->insert(target, map->keyAt(from, i));
            if (!DeepCloneInto(value, map->valueAt(from, i), slot)) return false;
        }
        return true;
    }
    type.CopyAssign(target, source);
    return true;
}

const FieldInfo* FindDeclaredField(const TypeInfo& type, std::string_view name) {
    for (const TypeInfo* at = &type; at; at = at->base()) {
        for (const FieldInfo& field : at->fields()) {
            // Accepting a field only at the type that declares it makes the nearest declaration
            // win: if both a class and its base declare "id", the class's own is found first.
            if (!field.isStatic() && field.name() == name && &field.declaringType() == at)
                return &field;
        }
    }
    return nullptr;
}

bool IsBlankText(std::string_view text) {
    // An empty text counts as blank as well: "" and " \t" both give npos, while " a" gives 1.
    return text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
}

// Texts that MapperToModel leaves out unless empty texts are wanted.
bool IsEmptyOrBlankText(const TypeInfo& type, const Value& value) {
    if (type.kind() == TypeKind::String) return IsBlankText(*value.As<std::string>());
    if (type.kind() == TypeKind::OptionalString) {
        const auto& text = *value.As<std::optional<std::string>>();
        // A missing text is not blank here; in MapperToModel isContainsNull alone decides about
        // it.
        return text && IsBlankText(*text);
    }
    return false;
}

}  // namespace

void ToolCoreReflect::LogNoConstructor(const TypeInfo& type) {
    Ex::logError("Reflection :Can,t Find Constructor In " + type.fullName());
}

void ToolCoreReflect::LogNotEnumMember(const TypeInfo& type, std::string_view name) {
    Ex::logError("StringToEnum: \"" + std::string(name) + "\" is not a member of " +
                 type.fullName());
}

ReflectedInstance ToolCoreReflect::CreateObjectByTypeNoParams(const TypeInfo& type) {
    // Checked before NewInstance, so a type without a usable constructor gives an empty instance
    // and a log line.
    if (!type.CanCreate()) {
        LogNoConstructor(type);
        return {};
    }
    return ReflectedInstance(type, type.NewInstance());
}

Value ToolCoreReflect::CopyObject(const Value& obj) {
    if (!obj || IsEmptyValue(*obj.type(), obj.data())) {
        Ex::log("copy obj is null");
        return obj;
    }
    const TypeInfo& type = *obj.type();
    if (engine::IsValueKind(type.kind())) return obj;
    // Starting from a default value gives non-public fields their defaults: a record with public
    // name "a" and private count 5 is copied as "a" with the count of a new object.
    Value copy = Value::DefaultOf(type);
    if (!copy) return {};
    CopyMemberValue(type, obj.data(), copy.data());
    return copy;
}

void ToolCoreReflect::CopyObject(ObjectView source, ObjectView target) {
    if (source.empty() || target.empty() || engine::IsValueKind(target.type->kind())) return;
    // The source's field list drives the copy, so the target must have all those fields. A derived
    // target is fine and keeps its additional fields unchanged; a base target is refused.
    if (!target.type->IsAssignableTo(*source.type)) {
        Ex::logError("CopyObject: can't copy a " + source.type->fullName() + " into a " +
                     target.type->fullName());
        return;
    }
    CopyPublicFields(*source.type, source, target);
}

Value ToolCoreReflect::DeepClone(const Value& ldc) {
    if (!ldc) return {};
    Value clone = Value::DefaultOf(*ldc.type());
    if (!clone) return {};
    if (!DeepCloneInto(*ldc.type(), ldc.data(), clone.data())) return {};
    return clone;
}

void ToolCoreReflect::MapperToModel(ObjectView _target, ObjectView _resource, bool isContainsNull,
                                    bool isContainsEmpty) {
    if (_target.empty() || _resource.empty()) return;
    for (const FieldInfo& from : _resource.type->fields()) {
        if (!from.isPublic() || from.isStatic()) continue;
        for (const FieldInfo& to : _target.type->fields()) {
            // Types are compared by address, so nothing is converted: an int field never fills a
            // long one of the same name. The inner loop runs on after a match.
            if (!to.isPublic() || to.isStatic() || to.name() != from.name() ||
                &to.type() != &from.type() || to.name() == "Error" || to.name() == "Item") {
                continue;
            }
            const Value value = from.GetValue(_resource);
            // The two flags are separate tests: with isContainsNull set and isContainsEmpty clear,
            // a missing text is still written, but "" and "  " are not.
            if (!isContainsNull && IsEmptyValue(from.type(), value.data())) continue;
            if (!isContainsEmpty && IsEmptyOrBlankText(from.type(), value)) continue;
            to.SetValue(_target, value);
        }
    }
}

Value ToolCoreReflect::rawGetField(ObjectView obj, std::string_view fieldName) {
    if (obj.empty()) return {};
    const FieldInfo* field = FindDeclaredField(*obj.type, fieldName);
    return field ? field->GetValue(obj) : Value();
}

void ToolCoreReflect::rawSetField(ObjectView obj, std::string_view fieldName, const Value& val) {
    if (obj.empty()) return;
    if (const FieldInfo* field = FindDeclaredField(*obj.type, fieldName)) field->SetValue(obj, val);
}

Value ToolCoreReflect::rawGetProp(ObjectView obj, std::string_view propName) {
    return rawGetField(obj, propName);
}

void ToolCoreReflect::rawSetProp(ObjectView obj, std::string_view propName, const Value& val) {
    rawSetField(obj, propName, val);
}
